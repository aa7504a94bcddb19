#include "app/lib/cli/level_spawns.hpp"

#include <string_view>

#include "garage/spawn_choice.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::cli {

namespace {

// The entries an object is built from, outermost first, each with the file
// that wrote it (a template root belongs to its template's file).
struct Link {
    const ObjectDoc* entry;
    std::filesystem::path file;
};
std::vector<Link> chain(const ObjectDoc& entry, const std::filesystem::path& file) {
    std::vector<Link> out{{&entry, file}};
    while (out.back().entry->prefab) {
        const PrefabDoc& p = *out.back().entry->prefab;
        out.push_back({&p.root, p.file});
    }
    return out;
}

bool is_type(const TypeInfo* type, std::string_view name) {
    return type != nullptr && type->name == name;
}

// A field of a component of the entry as built: the innermost entry's value,
// then each copy's override (the outermost last, so it wins).
std::optional<nlohmann::json> field_of(const std::vector<Link>& links, std::string_view type,
                                       std::string_view field) {
    std::optional<nlohmann::json> value;
    for (const ComponentDoc& c : links.back().entry->components)
        if (is_type(c.type, type))
            for (const FieldDoc& f : c.fields)
                if (f.field != nullptr && f.field->name == field) value = f.value;
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        for (const OverrideDoc& o : it->entry->overrides)
            if (o.path.empty() && is_type(o.type, type) && o.field.field != nullptr &&
                o.field.field->name == field)
                value = o.field.value;
    return value;
}

bool holds(const std::vector<Link>& links, std::string_view type) {
    for (const ComponentDoc& c : links.back().entry->components)
        if (is_type(c.type, type)) return true;
    return false;
}

// Calls `visit` on the entry and every entry under it, depth first, with the
// chain of links it is built from.
template <class Visit>
bool walk(const ObjectDoc& entry, const std::filesystem::path& file, Vec3 scale, Visit& visit) {
    const auto links = chain(entry, file);
    // A copy's own scale wins over its template root's.
    for (const Link& link : links)
        if (link.entry->scale) {
            const Vec3 own = *link.entry->scale;
            scale = {scale.x * own.x, scale.y * own.y, scale.z * own.z};
            break;
        }
    if (visit(links, scale)) return true;
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        for (const ObjectDoc& child : it->entry->children)
            if (walk(child, it->file, scale, visit)) return true;
    return false;
}

// The truck spawner under the entry: the VehicleLoader on "Spawner", else the
// first one there (a trailer's spawner sits on another object).
std::optional<SpawnerDoc> spawner_under(const ObjectDoc& entry, const std::filesystem::path& file) {
    std::optional<SpawnerDoc> found;
    auto visit = [&](const std::vector<Link>& links, Vec3) {
        if (!holds(links, "VehicleLoader")) return false;
        const bool truck = effective_name(*links.front().entry) == kTruckSpawner;
        if (found && !truck) return false;
        SpawnerDoc s;
        const auto points = field_of(links, "VehicleLoader", "Spawnyerler");
        if (points && points->is_array()) s.spawn_points = points->size();
        const auto trucks = field_of(links, "VehicleLoader", "Vehicle");
        if (trucks && trucks->is_array())
            for (const auto& t : *trucks)
                s.trucks.push_back(t.is_object() && t.contains("prefab") && t["prefab"].is_string()
                                       ? t["prefab"].get<std::string>()
                                       : std::string());
        // The names are written in the file of the entry that holds the component.
        s.from_dir = folder_of(links.back().file);
        found = std::move(s);
        return truck;
    };
    walk(entry, file, {1, 1, 1}, visit);
    return found;
}

// The scene's object at a path from the scene's top ("Levels/L03").
const ObjectDoc* scene_entry(const SceneDoc& scene, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view top = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const ObjectDoc& o : scene.objects)
        if (effective_name(o) == top) return find_entry(o, rest);
    return nullptr;
}

// The level loader's entry for level `level`: its `Levels` list holds
// references ({"ref": "Levels/L03"}) to the scene's level objects.
std::optional<const ObjectDoc*> level_entry(const SceneDoc& scene, long long level) {
    std::optional<nlohmann::json> list;
    auto visit = [&](const std::vector<Link>& links, Vec3) {
        if (!holds(links, "LevelLoader")) return false;
        list = field_of(links, "LevelLoader", "Levels");
        return true;
    };
    for (const ObjectDoc& o : scene.objects)
        if (walk(o, scene.file, {1, 1, 1}, visit)) break;
    if (!list) return std::nullopt;  // no level loader: the scene is the level
    if (!list->is_array() || level < 0 || level >= static_cast<long long>(list->size()))
        return nullptr;
    const auto& ref = (*list)[static_cast<std::size_t>(level)];
    if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string()) return nullptr;
    return scene_entry(scene, ref["ref"].get<std::string>());
}

}  // namespace

std::optional<SpawnerDoc> level_spawner(const SceneDoc& scene, long long level) {
    if (const auto entry = level_entry(scene, level)) {
        if (*entry == nullptr) return std::nullopt;
        return spawner_under(**entry, scene.file);
    }
    for (const ObjectDoc& o : scene.objects)
        if (auto s = spawner_under(o, scene.file)) return s;
    return std::nullopt;
}

std::optional<double> hull_length(PrefabLibrary& library, const std::string& truck,
                                  const std::filesystem::path& from_dir) {
    const auto doc = library.load(truck, from_dir);
    std::optional<double> length;
    auto visit = [&](const std::vector<Link>& links, Vec3 scale) {
        if (!holds(links, "VehicleController2017") && !holds(links, "VehicleController"))
            return false;
        double best = 0;
        for (const ComponentDoc& c : links.back().entry->components) {
            if (!is_type(c.type, "BoxCollider")) continue;
            bool trigger = false;
            double size[3] = {1, 1, 1};
            for (const FieldDoc& f : c.fields) {
                if (f.field == nullptr) continue;
                if (f.field->name == "isTrigger" && f.value.is_boolean())
                    trigger = f.value.get<bool>();
                if (f.field->name == "size" && f.value.is_array() && f.value.size() == 3)
                    for (std::size_t i = 0; i < 3; ++i)
                        if (f.value[i].is_number()) size[i] = f.value[i].get<double>();
            }
            if (trigger || size[0] * size[2] <= best) continue;
            best = size[0] * size[2];
            length = size[2] * scale.z;
        }
        return true;
    };
    walk(doc->root, doc->file, {1, 1, 1}, visit);
    return length;
}

std::optional<TruckEnds> truck_ends(PrefabLibrary& library, const SpawnerDoc& spawner) {
    std::optional<TruckEnds> ends;
    for (std::size_t i = 0; i < spawner.trucks.size(); ++i) {
        if (spawner.trucks[i].empty()) continue;
        const auto length = hull_length(library, spawner.trucks[i], spawner.from_dir);
        if (!length) continue;
        const int n = static_cast<int>(i);
        if (!ends) ends = TruckEnds{n, n, *length, *length};
        if (*length < ends->shortest_length) ends->shortest = n, ends->shortest_length = *length;
        if (*length > ends->longest_length) ends->longest = n, ends->longest_length = *length;
    }
    return ends;
}

}  // namespace hp::cli
