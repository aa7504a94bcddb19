#include "content/engine_setup.hpp"

#include <cstdlib>

#include "content/content_index.hpp"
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

// Registers every scene file under the content folder by its scene name; each
// is read and checked when it is first loaded, so a broken file fails only
// its own load. Template files (no "scene" key) are found by the loader when
// referenced. Files whose name cannot be read are reported in the log.
void register_content_scenes(Engine& engine, const std::filesystem::path& dir) {
    ContentIndex index = index_content(dir);
    for (const ContentScene& s : index.scenes)
        engine.register_scene_source(s.name, [e = &engine, file = s.file] {
            std::shared_ptr<const SceneDoc> doc = checked_scene(e->service<PrefabLibrary>(), file);
            return SceneBuilder([doc](Engine& target) { build_scene(target, *doc); });
        });
    if (!index.listing_error.empty())
        engine.log().write("content folder " + display_path(dir) + " cannot be listed (" +
                           index.listing_error + "); its scenes cannot all be found");
    for (const ContentProblem& p : index.problems)
        engine.log().write("content file " + display_path(p.file) + " " + p.message +
                           "; its scene cannot be loaded");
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
