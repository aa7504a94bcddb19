#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/reflect/scene_doc.hpp"

namespace hp {

// Reads a whole file; throws SceneError when it cannot.
std::string read_text_file(const std::filesystem::path& file);

// Parses JSON text keeping the order of keys. A syntax error becomes a
// SceneError with the line and column and, where it can be told, the object
// and key it is in. Nesting deeper than kMaxJsonDepth is refused.
inline constexpr int kMaxJsonDepth = 256;
nlohmann::ordered_json parse_json(std::string_view text, const std::filesystem::path& file);

// Finds and reads a template that an object entry copies. Throws SceneError
// (a fault in that file) or FieldError (not found, a cycle).
using TemplateSource = std::function<std::shared_ptr<const PrefabDoc>(
    std::string_view name, const std::filesystem::path& from_dir)>;

// Check the shape of a parsed file and look every type and field up. Throw
// SceneError naming the file, the object path and the key.
SceneDoc read_scene(const nlohmann::ordered_json& j, const std::filesystem::path& file,
                    const TemplateSource& templates);
void read_prefab(PrefabDoc& out, const nlohmann::ordered_json& j, const std::filesystem::path& file,
                 const TemplateSource& templates);

}  // namespace hp
