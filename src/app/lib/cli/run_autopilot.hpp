#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hp::cli {

struct RunOptions {
    std::filesystem::path content;
    std::optional<std::filesystem::path> save;  // a memory store (a fresh install) when unset
};

// `haulpark run`: the autopilot drives levels headless and prints how each went.
int run_autopilot(const RunOptions& options, std::span<const std::string> args, std::ostream& out,
                  std::ostream& err);
extern const std::string_view kRunHelp;

}  // namespace hp::cli
