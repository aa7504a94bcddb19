#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace hp::cli {

extern const std::string_view kContentHelp;

// `haulpark content check`: prints every problem of the content folder, one
// a line with its file and object path; 0 when there is none, 1 when there is
// one, 2 for a bad command line.
int run_content_command(std::span<const std::string> args, const std::filesystem::path& content,
                        std::ostream& out, std::ostream& err);

}  // namespace hp::cli
