/*
 * Finds how many levels the scenes hold and judges whether a requested level exists. One recursive
 * walk reads the loader's list out of a scene document, following templates, overrides and
 * children; the folder searches apply it to each candidate scene and keep the largest result.
 * Throughout, nullopt means that no loader was found, while 0 means a loader with no levels, and
 * level_problem depends on that difference.
 */
#include "app/lib/cli/level_count.hpp"

#include <algorithm>

#include "content/content_index.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/file_read.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::cli {

namespace {

constexpr std::string_view kLoader = "LevelLoader";

// A value that is not an array gives nullopt, so the callers keep the count they already had.
std::optional<std::size_t> list_size(const nlohmann::json& value) {
    if (!value.is_array()) return std::nullopt;
    return value.size();
}

// The last word on the list wins: a template's own field, then the copy's override.
void find_levels(const ObjectDoc& entry, std::optional<std::size_t>& found) {
    // The template must be walked before the entry's own fields and overrides, because later finds
    // overwrite earlier ones: a template listing 5 levels and a copy overriding it with 8 gives 5,
    // then 8.
    if (entry.prefab) find_levels(entry.prefab->root, found);
    for (const ComponentDoc& c : entry.components) {
        if (c.type == nullptr || c.type->name != kLoader) continue;
        if (!found) found = 0;  // a loader with no list of its own has no levels
        for (const FieldDoc& f : c.fields)
            if (f.field != nullptr && f.field->name == "Levels")
                if (auto n = list_size(f.value)) found = n;
    }
    // The override's path is not looked at, so one aimed at a loader deeper inside the template
    // counts as well.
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
        // A plain text search comes first, so scenes that never mention the loader are not put
        // through the costlier checked load.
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

std::optional<std::string> level_problem(Engine& engine, const std::filesystem::path& content,
                                         const std::string& scene,
                                         const std::optional<std::filesystem::path>& scene_file,
                                         long long last) {
    PrefabLibrary& library = engine.service<PrefabLibrary>();
    std::optional<std::size_t> count;
    std::string where;
    try {
        if (scene.empty()) {
            count = content_level_count(library, content);
            where = "the level scenes in " + content.string();
        } else {
            std::optional<std::filesystem::path> file = scene_file;
            // A content scene: the last file registered under the name is the one loaded.
            if (!file)
                for (const ContentScene& s : index_content(content).scenes)
                    if (s.name == scene) file = s.file;
            // A name that matches no content scene leaves count unset, and the function then
            // reports no problem.
            if (file) count = level_count(*checked_scene(library, *file));
            where = "scene " + scene;
        }
    } catch (const SceneError& e) {
        return "cannot read " + (scene.empty() ? content.string() : scene) + ": " + e.what();
    }
    // With 10 levels, last 9 passes and last 10 is refused with "levels 0 to 9". The empty list
    // has to be handled before that message, because 0 - 1 would wrap around in the unsigned
    // count.
    if (!count || last < static_cast<long long>(*count)) return std::nullopt;
    if (*count == 0) return "the level list of " + where + " is empty";
    return "level " + std::to_string(last) + " is not in the level list of " + where +
           " (levels 0 to " + std::to_string(*count - 1) + ")";
}

std::optional<std::string> content_level_scene(PrefabLibrary& library,
                                               const std::filesystem::path& content_dir) {
    std::optional<std::string> found;
    std::size_t most = 0;
    for (const ContentScene& s : index_content(content_dir).scenes) {
        const FileText text = read_regular_file(s.file, kMaxSceneFileBytes);
        if (!text.ok() || text.text.find(kLoader) == std::string::npos) continue;
        try {
            // Testing !found lets a loader with an empty list be chosen when nothing better
            // exists. The strict comparison keeps the earlier scene on a tie: counts of 0, 5 and 5
            // pick the second scene.
            if (auto n = level_count(*checked_scene(library, s.file)); n && (!found || *n > most)) {
                found = s.name;
                most = *n;
            }
        } catch (const std::exception&) {
            // A broken level scene fails its own load later, with its message.
        }
    }
    return found;
}

}  // namespace hp::cli
