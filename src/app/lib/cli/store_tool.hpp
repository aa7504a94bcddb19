#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

namespace hp::cli {

// `haulpark store list|get|set|erase`: looks into a save file.
int run_store_tool(std::span<const std::string> args, const std::filesystem::path& save,
                   std::ostream& out, std::ostream& err);

}  // namespace hp::cli
