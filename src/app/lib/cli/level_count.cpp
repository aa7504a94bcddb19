#include "app/lib/cli/level_count.hpp"

#include <algorithm>

#include "content/content_index.hpp"
#include "platform/engine/file_read.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::cli {

namespace {

constexpr std::string_view kLoader = "LevelLoader";

std::optional<std::size_t> list_size(const nlohmann::json& value) {
    if (!value.is_array()) return std::nullopt;
    return value.size();
}

// The last word on the list wins: a template's own field, then the copy's override.
void find_levels(const ObjectDoc& entry, std::optional<std::size_t>& found) {
    if (entry.prefab) find_levels(entry.prefab->root, found);
    for (const ComponentDoc& c : entry.components) {
        if (c.type == nullptr || c.type->name != kLoader) continue;
        if (!found) found = 0;  // a loader with no list of its own has no levels
        for (const FieldDoc& f : c.fields)
            if (f.field != nullptr && f.field->name == "Levels")
                if (auto n = list_size(f.value)) found = n;
    }
    for (const OverrideDoc& o : entry.overrides)
        if (o.type != nullptr && o.type->name == kLoader && o.field.field != nullptr &&
            o.field.field->name == "Levels")
            if (auto n = list_size(o.field.value)) found = n;
    for (const ObjectDoc& child : entry.children) find_levels(child, found);
}

}  // namespace

std::optional<std::size_t> level_count(const SceneDoc& scene) {
    std::optional<std::size_t> found;
    for (const ObjectDoc& entry : scene.objects) find_levels(entry, found);
    return found;
}

std::optional<std::size_t> content_level_count(PrefabLibrary& library,
                                               const std::filesystem::path& content_dir) {
    std::optional<std::size_t> most;
    for (const ContentScene& s : index_content(content_dir).scenes) {
        const FileText text = read_regular_file(s.file, kMaxSceneFileBytes);
        if (!text.ok() || text.text.find(kLoader) == std::string::npos) continue;
        try {
            if (auto n = level_count(*checked_scene(library, s.file)))
                most = std::max(most.value_or(0), *n);
        } catch (const std::exception&) {
            // A broken level scene fails its own load later, with its message.
        }
    }
    return most;
}

}  // namespace hp::cli
