#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/scene_doc.hpp"

namespace hp {
class PrefabLibrary;
}

namespace hp::cli {

// A level's truck spawner (`VehicleLoader`) as its files write it, read
// before anything is built: how many spawn points it picks from, and the
// templates of its trucks by truck index.
struct SpawnerDoc {
    std::size_t spawn_points = 0;
    std::vector<std::string> trucks;  // template names
    std::filesystem::path from_dir;   // where those names are looked up first
};

// The spawner of level `level` of a level scene (the level loader's entry of
// that number), or of the scene itself when it has no level loader; nullopt
// when there is none (a scene whose truck stands in it).
std::optional<SpawnerDoc> level_spawner(const SceneDoc& scene, long long level);

// The length of a truck template's hull as the autopilot reads it: the
// largest solid box (by its ground area) on the object that holds the drive
// controller, scaled as that object is. nullopt when the template has none.
std::optional<double> hull_length(PrefabLibrary& library, const std::string& truck,
                                  const std::filesystem::path& from_dir);

// The shortest and the longest truck of a spawner by hull length (the first
// of equals), as truck indexes; nullopt when no truck has a hull.
struct TruckEnds {
    int shortest = 0, longest = 0;
    double shortest_length = 0, longest_length = 0;
};
std::optional<TruckEnds> truck_ends(PrefabLibrary& library, const SpawnerDoc& spawner);

}  // namespace hp::cli
