#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/lib/content_check/finding.hpp"

namespace hp::content_check {

// The scene a player starts in; what it leads to is reachable.
inline constexpr const char* kStartScene = "giris";

struct Report {
    std::vector<Finding> errors;
    std::vector<std::string> notes;  // allowed types that are reached after all
    std::size_t scenes = 0, templates = 0;
    std::vector<std::string> reached;  // scene names reachable from the start scene
};

// Reads every scene and template under `content` and reports, with file and
// object path: files that do not read (missing objects, templates, types,
// fields); behaviour types that no scene reachable from the start scene uses
// and that the content's allowed list (unreached-types.txt) does not name;
// bound calls that resolve to nothing; clips without a sound file and
// materials that nothing gives a look; list fields whose lengths disagree;
// and, in each reachable scene as it first shows, buttons that another
// element covers and controls that overlap or leave the screen.
Report check_content(const std::filesystem::path& content);

}  // namespace hp::content_check
