#pragma once

#include <filesystem>
#include <string_view>

namespace hp::capture {

// A file of the game's own beside the save file, named after it with another
// extension: "save.db" gives "save.log" for ".log". A save that already ends
// in that extension keeps it and gets it again ("x.log" gives "x.log.log"),
// so the file never is the save itself.
std::filesystem::path beside_save(const std::filesystem::path& save_file,
                                  std::string_view extension);

}  // namespace hp::capture
