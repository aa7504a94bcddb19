/*
 * Loads collision layer names, and the pairs of layers to be ignored, from a JSON file into the
 * CollisionLayers service of an engine. collision_layers looks for the file and loads it at most
 * once with success; read_collision_layers checks its content in a separate table and hands that
 * over only when all of it is valid.
 */
#include "platform/reflect/layers_file.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_parse.hpp"

namespace hp {

namespace {

using ojson = nlohmann::ordered_json;

// Turns a JSON number or name into a layer index. Numbers out of range, unknown names and other
// kinds of value all fall through to the throw.
int layer_named(const CollisionLayers& table, const ojson& j, const std::filesystem::path& file,
                const std::string& key) {
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        if (v >= 0 && v < CollisionLayers::kCount) return static_cast<int>(v);
    } else if (j.is_string()) {
        if (auto i = table.find(j.get_ref<const std::string&>())) return *i;
    }
    throw SceneError(file, "", key, "expected a layer name or 0 to 31, got " + j.dump());
}

}  // namespace

void read_collision_layers(CollisionLayers& layers, const std::filesystem::path& file) {
    const ojson j = parse_json(read_text_file(file), file);
    if (!j.is_object()) throw SceneError(file, "expected an object {\"layers\": [...]}");
    CollisionLayers table;  // filled apart, so a fault leaves `layers` as it was
    // Whatever name a new table gives layer 0 is cleared, so it cannot count as a duplicate below.
    table.define(0, "");
    for (auto& [key, value] : j.items())
        if (key != "layers" && key != "ignore")
            throw SceneError(file, "", key, "unknown key (the file takes layers, ignore)");
    auto names = j.find("layers");
    if (names == j.end() || !names->is_array() || names->size() > CollisionLayers::kCount)
        throw SceneError(file, "", "layers", "expected a list of at most 32 layer names");
    for (std::size_t i = 0; i < names->size(); ++i) {
        const ojson& n = (*names)[i];
        const std::string key = "layers[" + std::to_string(i) + "]";
        if (!n.is_string()) throw SceneError(file, "", key, "expected a name, got " + n.dump());
        const auto& name = n.get_ref<const std::string&>();
        // Empty names may repeat, which leaves gaps: ["Ground", "", "", "Water"] puts Water at 3.
        if (!name.empty() && table.find(name))
            throw SceneError(file, "", key, "the name \"" + name + "\" is given twice");
        table.define(static_cast<int>(i), name);
    }
    // The list is optional and is read after the names, because its pairs may use them.
    if (auto ignore = j.find("ignore"); ignore != j.end()) {
        if (!ignore->is_array())
            throw SceneError(file, "", "ignore", "expected a list of [layer, layer] pairs");
        for (std::size_t i = 0; i < ignore->size(); ++i) {
            const ojson& pair = (*ignore)[i];
            const std::string key = "ignore[" + std::to_string(i) + "]";
            if (!pair.is_array() || pair.size() != 2)
                throw SceneError(file, "", key, "expected [layer, layer], got " + pair.dump());
            table.set_pairs(layer_named(table, pair[0], file, key),
                            layer_named(table, pair[1], file, key), false);
        }
    }
    layers.take(table);
}

CollisionLayers& collision_layers(Engine& engine, std::span<const std::filesystem::path> dirs) {
    auto& layers = engine.service<CollisionLayers>();
    if (layers.loaded) return layers;
    for (const auto& dir : dirs) {
        std::error_code ec;
        const auto file = dir / "layers.json";
        // With an error code the check returns false instead of throwing, so an unreadable
        // directory is passed over. The first file found is used alone; later ones are not merged
        // in.
        if (std::filesystem::is_regular_file(file, ec)) {
            read_collision_layers(layers, file);
            break;
        }
    }
    // Set even when no file was found, so the search is not repeated. If reading throws, this is
    // not reached and the next call tries again.
    layers.loaded = true;
    return layers;
}

CollisionLayers& collision_layers(Engine& engine) {
    return collision_layers(engine, engine.service<PrefabLibrary>().search_dirs);
}

}  // namespace hp
