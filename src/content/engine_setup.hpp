#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/engine.hpp"

namespace hp {

struct EngineSetup {
    std::filesystem::path content_dir;  // scene and template files (content/)
    bool scripted = false;              // a scenario run: fresh statics, manual device clock
};

// A ready engine: every type registered, physics installed, the content's
// scene files registered by their scene names, an empty memory store.
std::unique_ptr<Engine> make_engine(const EngineSetup& setup);

// Where the game's content lives: $HAULPARK_CONTENT, else the build's source tree.
std::filesystem::path default_content_dir();

// Moves an object (and its body, when it has one) to a pose.
void place_object(Engine& engine, GameObject& object, Vec3 position, std::optional<Quat> rotation);

}  // namespace hp
