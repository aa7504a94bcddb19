#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace hp::cli {

// The `haulpark` command line: play, script, store, help.
int run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace hp::cli
