#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/population/move_path_params.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class WalkPath;

// Where new pedestrians of one lane of a walk path appear. Requests queue up;
// each one becomes one pedestrian, copied from `pedestrianPrefab`, as soon as
// no walker of the path stands within `clearRadius` of the point (one per
// frame at most). The copies are children of the spawn point's object, named
// after the template's root with the running count ("Walker1").
class SpawnPoint : public Behaviour {
  public:
    // Set by the walk path that lists this point, unless set in the scene.
    Ref<WalkPath> walkPath;
    std::int32_t lane = 0;
    PrefabRef pedestrianPrefab;
    float clearRadius = 1.5f;
    // Run time: the queue, oldest first, and the pedestrians made so far.
    std::vector<MovePathParams> pendingRequests;
    std::int32_t spawnedCount = 0;

    // Queues one request.
    void AddRequest(MovePathParams params);
    void update() override;

    static void reflect(TypeBuilder<SpawnPoint>& t);

  private:
    bool clear() const;
    void spawn();

    bool reported_ = false;  // a queue that cannot be served was logged
};

}  // namespace hp
