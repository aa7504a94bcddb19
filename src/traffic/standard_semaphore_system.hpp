#pragma once

#include <cstdint>
#include <vector>

#include "traffic/one_way_semaphore_system.hpp"

namespace hp {

// Two-way controller: a car flow for each way, then a turn-arrow flow for each
// way, then a pedestrian flow. The way flips after every flow; after the
// pedestrian flow the cycle opens again with the way `blockFirstWay` chose in
// the scene.
class StandardSemaphoreSystem : public OneWaySemaphoreSystem {
  public:
    // Settings.
    std::vector<Ref<ViewCarSemaphore>> secondWayCarLights;
    float arrowTime = 0;
    // Way of the next flow: true selects firstWayCarLights, false
    // secondWayCarLights. Changed at run time after every flow.
    bool blockFirstWay = false;

    // The one-way creation step, then the second way's heads red.
    void awake() override;

    void SetFlow() override;
    void ChangeSemaphoreState() override;
    void Flick() override;
    void EndFlick() override;

    // Red and the turn arrow for arrowTime, then the arrow blinks.
    Sequence Arrow();

    static void reflect(TypeBuilder<StandardSemaphoreSystem>& t);

  protected:
    // Points curCarLights at the way blockFirstWay selects.
    void select_way();

    // Run-time state: the flow's number in the cycle, and the way that opens
    // each cycle.
    std::int32_t semState = 0;
    bool cachedWay = false;
};

}  // namespace hp
