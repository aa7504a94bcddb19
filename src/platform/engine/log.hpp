#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hp {

// The engine log: plain text lines, no levels. The newest lines are kept for
// tests and scenario scripts (a long run drops the oldest, so memory stays
// bounded) and every line can be echoed to a stream for people.
class Log {
  public:
    using Sink = std::function<void(std::string_view)>;
    // Lines kept at least; the oldest go in blocks once twice as many have built up.
    static constexpr std::size_t kKeep = 10000;

    void write(std::string_view line);
    // The kept lines, oldest first; lines()[i] is line number dropped() + i.
    const std::vector<std::string>& lines() const { return lines_; }
    // How many of the oldest lines were dropped to bound the log.
    std::size_t dropped() const { return dropped_; }
    // Lines written since the log was made or last cleared.
    std::size_t written() const { return dropped_ + lines_.size(); }
    void clear() {
        lines_.clear();
        dropped_ = 0;
    }
    // Echo every new line (also when set later, only new lines are echoed).
    void set_sink(Sink sink) { sink_ = std::move(sink); }
    bool contains(std::string_view line) const;

  private:
    std::vector<std::string> lines_;
    std::size_t dropped_ = 0;
    Sink sink_;
};

}  // namespace hp
