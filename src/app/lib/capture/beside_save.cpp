/*
 * Builds a sibling of the save's path by editing a copy of it.
 */
#include "app/lib/capture/beside_save.hpp"

#include <string>

namespace hp::capture {

std::filesystem::path beside_save(const std::filesystem::path& save_file,
                                  std::string_view extension) {
    std::filesystem::path file = save_file;
    file.replace_extension(std::filesystem::path(std::string(extension)));
    // Equality means the swap changed nothing, so the extension is appended.
    if (file == save_file) file += std::string(extension);
    return file;
}

}  // namespace hp::capture
