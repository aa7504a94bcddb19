#pragma once

#include <filesystem>
#include <span>

#include "platform/engine/collision_layers.hpp"

namespace hp {

class Engine;

// Reads a layer table file into `layers` (names by index, the pairs that do
// not collide; format in docs/physics.md). Throws SceneError naming the file
// and the key on any fault; `layers` is then unchanged.
void read_collision_layers(CollisionLayers& layers, const std::filesystem::path& file);

// The engine's layer table, read on first use from "layers.json" in the first
// of `dirs` that has one (the defaults when none has).
CollisionLayers& collision_layers(Engine& engine, std::span<const std::filesystem::path> dirs);
// The same, looking in the engine's template search folders (the content folder).
CollisionLayers& collision_layers(Engine& engine);

}  // namespace hp
