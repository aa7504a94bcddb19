#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/lib/content_check/finding.hpp"

namespace hp::content_check {

// The behaviour types that no reachable scene may use, each with its reason:
// the file `unreached-types.txt` in the content folder, one "TYPE reason" a
// line, # starting a comment.
struct AllowedTypes {
    std::map<std::string, std::string> reasons;  // type: reason
    std::vector<Finding> problems;               // lines without a reason, repeated types
};

inline constexpr const char* kAllowedTypesFile = "unreached-types.txt";

// An absent file allows none.
AllowedTypes read_allowed_types(const std::filesystem::path& file, const std::string& shown);

}  // namespace hp::content_check
