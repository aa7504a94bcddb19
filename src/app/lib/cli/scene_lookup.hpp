#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hp::cli {

// The names that differ from `name` only in the case of ASCII letters.
std::vector<std::string> same_but_for_case(std::string_view name,
                                           std::span<const std::string> names);

// What `--scene NAME` says when no scene has that name:
// "no scene yard; did you mean Yard?", then the scenes that exist.
std::string no_such_scene(std::string_view name, std::span<const std::string> names);

// "A, B, C" (empty for no names).
std::string name_list(std::span<const std::string> names);

}  // namespace hp::cli
