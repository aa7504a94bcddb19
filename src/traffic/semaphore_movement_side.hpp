#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/stop_zone_signals.hpp"
#include "traffic/view_car_semaphore.hpp"
#include "traffic/view_people_semaphore.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// A stop zone at one side of a junction (its object is tagged
// "PeopleSemaphore"): turns the events of this side's signal heads into three
// move states, counts the pedestrians on the crossing, and marks the AI cars,
// cyclists and pedestrians inside its volume. The population's agents read it
// (through StopZoneSignals) and decide for themselves to stop.
class SemaphoreMovementSide : public Behaviour, public StopZoneSignals {
  public:
    // Settings: the heads this side obeys.
    std::vector<Ref<ViewCarSemaphore>> carSemaphores;
    std::vector<Ref<ViewPeopleSemaphore>> peopleSemaphores;
    // Read by the population's vehicles; nothing here sets it.
    bool flicker = false;

    // Straight-on traffic may go.
    bool ForwardMoveState() const override { return forwardMoveState; }
    // Turning traffic may go.
    bool ArrowMoveState() const override { return arrowMoveState; }
    // Pedestrians may cross.
    bool PeopleMoveState() const override { return peopleMoveState; }
    // Entries on the crossing: one per "People" collider inside. A pedestrian
    // removed from the scene while inside is not counted from that moment on.
    std::int32_t PassersbiesOnCrosswalk() const override;
    bool IsFlickering() const override { return flicker; }
    // Some pedestrian on the crossing walks at 0.1 or more.
    bool IsPassersbiesMoving() const;

    // Creation step: listens to the green and arrow events of the car heads
    // and the green events of the pedestrian heads.
    void awake() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    static void reflect(TypeBuilder<SemaphoreMovementSide>& t);

  private:
    void ChangeForwardMoveState(bool state) { forwardMoveState = state; }
    void ChangeArrowMoveState(bool state) { arrowMoveState = state; }
    void ChangePeopleMoveState(bool state) { peopleMoveState = state; }
    // One second after a pedestrian left: its flags clear and its gait returns.
    Sequence StopInside(Ref<PedestrianAgent> agent);
    void remove_first_entry(const PedestrianAgent& agent);
    // Forgets the entries of pedestrians removed from the scene.
    void drop_removed();

    std::vector<Ref<PedestrianAgent>> passersbies;
    bool arrowMoveState = false;
    bool forwardMoveState = false;
    bool peopleMoveState = false;
};

}  // namespace hp
