#include "platform/engine/log.hpp"

#include <algorithm>

namespace hp {

void Log::write(std::string_view line) {
    lines_.emplace_back(line);
    if (sink_) sink_(line);
}

bool Log::contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace hp
