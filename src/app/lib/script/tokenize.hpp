#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hp::script {

// One script line split into words. Double-quoted words may hold spaces
// (\" and \\ escape). Outside quotes, a `#` that starts the line or stands
// alone starts a comment ("#Player" is a tag path). A trailing
// `~TOLERANCE` word is taken off and kept apart.
struct Line {
    std::vector<std::string> words;
    std::optional<double> tolerance;
};

// Throws std::invalid_argument with a message for people on a malformed line.
Line tokenize(std::string_view text);

}  // namespace hp::script
