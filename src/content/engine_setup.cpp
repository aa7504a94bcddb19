#include "content/engine_setup.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/register_types.hpp"
#include "platform/engine/statics.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_file.hpp"

#ifndef HP_CONTENT_DIR
#define HP_CONTENT_DIR "content"
#endif

namespace hp {

std::filesystem::path default_content_dir() {
    if (const char* env = std::getenv("HAULPARK_CONTENT"); env && *env) return env;
    return HP_CONTENT_DIR;
}

namespace {

bool is_scene_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    auto j = nlohmann::json::parse(in, nullptr, false);
    return !j.is_discarded() && j.is_object() && j.contains("scene");
}

// Registers every scene file under the content folder by its scene name;
// template files (no "scene" key) are found by the loader when referenced.
void register_content_scenes(Engine& engine, const std::filesystem::path& dir) {
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return;
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files)
        if (is_scene_file(f)) register_scene_file(engine, f);
}

}  // namespace

std::unique_ptr<Engine> make_engine(const EngineSetup& setup) {
    register_all_types();
    if (setup.scripted) reset_statics();
    auto engine = std::make_unique<Engine>();
    if (setup.scripted) engine->clock().set_manual(DeviceClock::kUnixEpochTicks);
    install_physics(*engine);
    engine->service<PrefabLibrary>().search_dirs.push_back(setup.content_dir);
    register_content_scenes(*engine, setup.content_dir);
    return engine;
}

void place_object(Engine&, GameObject& object, Vec3 position, std::optional<Quat> rotation) {
    // A body is moved with its object, at rest, so the physics world does not pull it back.
    if (auto* body = object.get_component<RigidBody>()) {
        teleport(*body, position, rotation.value_or(object.transform().rotation()));
        return;
    }
    object.transform().set_position(position);
    if (rotation) object.transform().set_rotation(*rotation);
}

}  // namespace hp
