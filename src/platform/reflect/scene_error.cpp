/*
 * Builds the one-line message of a scene error and keeps its parts, so that callers can print the
 * whole or read the file, object, key and detail separately.
 */
#include "platform/reflect/scene_error.hpp"

namespace hp {

namespace {
// Empty parts are left out with their punctuation: with a key but no object the result is file:
// key "layer": detail, and with neither it is file: detail.
std::string compose(const std::string& file, std::string_view object, std::string_view key,
                    std::string_view detail) {
    std::string out = file;
    if (!object.empty()) {
        out += ": object \"";
        out += object;
        out += '"';
    }
    if (!key.empty()) {
        out += object.empty() ? ": key \"" : ", key \"";
        out += key;
        out += '"';
    }
    out += ": ";
    out += detail;
    return out;
}
}  // namespace

std::string display_path(const std::filesystem::path& file) {
    return file.generic_string();
}

SceneError::SceneError(const std::filesystem::path& file, std::string_view object,
                       std::string_view key, std::string_view detail)
    : std::runtime_error(compose(display_path(file), object, key, detail)),
      file_(display_path(file)),
      object_(object),
      key_(key),
      detail_(detail) {}

SceneError::SceneError(const std::filesystem::path& file, std::string_view detail)
    : SceneError(file, {}, {}, detail) {}

}  // namespace hp
