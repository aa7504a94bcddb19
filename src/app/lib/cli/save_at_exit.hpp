#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace hp {
class Engine;
}

namespace hp::cli {

// The last save of a game that ends: commits what is unsaved and, when some
// of it did not reach the file `save` (a full disk, a read-only save, no file
// handles, a save that could never be opened), says so on `err` ("play: 3
// change(s) could not be saved to PATH before exit (REASON)") and returns
// false, so that the command exits non-zero.
bool saved_at_exit(Engine& engine, const std::filesystem::path& save, std::string_view command,
                   std::ostream& err);

}  // namespace hp::cli
