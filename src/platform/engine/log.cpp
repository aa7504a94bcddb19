/*
 * Appends lines to a bounded list, trimming it first when it is full, then echoes the line to the
 * sink if one is set.
 */
#include "platform/engine/log.hpp"

#include <algorithm>

namespace hp {

void Log::write(std::string_view line) {
    if (lines_.size() >= 2 * kKeep) {
        // At 20000 lines the oldest 10000 go in one erase, so the shifting is paid once per 10000
        // writes.
        std::size_t drop = lines_.size() - kKeep;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        dropped_ += drop;
    }
    lines_.emplace_back(line);
    if (sink_) sink_(line);
}

bool Log::contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace hp
