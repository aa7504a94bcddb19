#pragma once

#include <cstdint>
#include <string>

#include "app/lib/replay/recording.hpp"

namespace hp {
class Engine;
}

namespace hp::replay {

// This build's identity: its source revision, compiler and build type.
std::string build_identity();

// The engine as an attempt starts in it: the store whole, the random
// generator, the clocks, the spawn point asked for. The scene and level are
// the caller's.
AttemptStart capture_start(Engine& engine, std::string scene, std::string scene_file, int level);
// Puts a fresh engine into that state: a memory store holding those keys,
// the generator, clocks and spawn choice as they were. The scene load is the caller's.
void restore_start(Engine& engine, const AttemptStart& start);

// A check sum (64-bit FNV-1a) of the engine's state: every object's name,
// activity and pose in creation order, the clocks, the generator and the store.
std::uint64_t state_checksum(Engine& engine);
std::string checksum_text(std::uint64_t checksum);

// Hands one recorded input to the engine as it was handed before.
void apply_input(Engine& engine, const ReplayEvent& event);

}  // namespace hp::replay
