#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace hp {

// What a component was asked to do, kept for scripts and tests: every entry
// in order, and those not yet taken. Beyond `kLimit` entries the oldest half
// is dropped, so a source played every frame does not grow without end.
template <class T>
class RecordList {
  public:
    static constexpr std::size_t kLimit = 1024;

    void push(T entry) {
        if (entries_.size() >= kLimit) {
            std::size_t drop = entries_.size() / 2;
            entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(drop));
            taken_ = taken_ > drop ? taken_ - drop : 0;
        }
        entries_.push_back(std::move(entry));
        ++total_;
    }
    // Entries ever added (dropped ones included).
    std::size_t total() const { return total_; }
    const std::vector<T>& all() const { return entries_; }
    // The entries added since the last take.
    std::vector<T> take() {
        std::vector<T> out(entries_.begin() + static_cast<std::ptrdiff_t>(taken_), entries_.end());
        taken_ = entries_.size();
        return out;
    }

  private:
    std::vector<T> entries_;
    std::size_t taken_ = 0;
    std::size_t total_ = 0;
};

// A clip started on an audio source or an animation.
struct PlayedClip {
    std::string clip;
    bool one_shot = false;
    double time = 0;    // game time at the start
    double length = 0;  // the clip's length, in seconds
};

}  // namespace hp
