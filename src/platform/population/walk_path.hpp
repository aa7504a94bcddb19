#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/population/path_line.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class PedestrianAgent;
class SpawnPoint;

// Pavements and crossings that pedestrians walk: one point list per lane, in
// the path's own coordinates, and one spawn point per lane. Walkers turn back
// at the ends of a lane, or go round when the lanes are loops.
class WalkPath : public Behaviour {
  public:
    std::vector<std::vector<Vec3>> lanes;
    // The spawn point of lane i is spawnPoints[i].
    std::vector<Ref<SpawnPoint>> spawnPoints;
    bool loop = false;

    // Tells each spawn point that has no path yet its path and lane.
    void awake() override;

    // Lane `lane` in world space with its stop-zone crossings, built on first
    // use; null for a lane outside the list.
    const PathLine* lane_line(std::int32_t lane) const;
    // Null outside the list, for a gap in it, or when the spawn point is gone.
    SpawnPoint* spawn_point(std::int32_t lane) const;

    // The walkers of this path, for keeping spawn points clear.
    void add_walker(PedestrianAgent& agent);
    // Some walker that is still walking stands within `radius` of p.
    bool walker_near(Vec3 p, float radius);

    static void reflect(TypeBuilder<WalkPath>& t);

  private:
    void build() const;

    std::vector<Ref<PedestrianAgent>> walkers;
    mutable std::vector<PathLine> lines_;
    mutable bool built_ = false;
};

}  // namespace hp
