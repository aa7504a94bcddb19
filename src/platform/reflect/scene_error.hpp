#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hp {

// A scene or template file that cannot be loaded. The message names the file,
// the object path and the key where they are known:
//   content/level.json: object "Canvas/FinishMenu", key "ParkingManager.minutes": expected ...
class SceneError : public std::runtime_error {
  public:
    SceneError(const std::filesystem::path& file, std::string_view object, std::string_view key,
               std::string_view detail);
    // A problem of the file as a whole (unreadable, not JSON).
    SceneError(const std::filesystem::path& file, std::string_view detail);

    const std::string& file() const { return file_; }
    const std::string& object() const { return object_; }
    const std::string& key() const { return key_; }
    const std::string& detail() const { return detail_; }

  private:
    std::string file_, object_, key_, detail_;
};

// How files are named in messages: the path as the caller gave it, with '/'.
std::string display_path(const std::filesystem::path& file);

}  // namespace hp
