#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace hp::cli {

// `haulpark replay FILE [--check]`: plays a recorded attempt again headless
// and prints its result line and the check sum of the state at its end.
int run_replay(const std::filesystem::path& content, std::span<const std::string> args,
               std::ostream& out, std::ostream& err);
extern const std::string_view kReplayHelp;

}  // namespace hp::cli
