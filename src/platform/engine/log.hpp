#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hp {

// The engine log: plain text lines, no levels. Lines are kept for tests and
// scenario scripts and can be echoed to a stream for people.
class Log {
  public:
    using Sink = std::function<void(std::string_view)>;

    void write(std::string_view line);
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Echo every new line (also when set later, only new lines are echoed).
    void set_sink(Sink sink) { sink_ = std::move(sink); }
    bool contains(std::string_view line) const;

  private:
    std::vector<std::string> lines_;
    Sink sink_;
};

}  // namespace hp
