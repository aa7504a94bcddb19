#pragma once

#include <vector>

#include "platform/engine/ref.hpp"
#include "traffic/semaphore_system.hpp"
#include "traffic/view_car_semaphore.hpp"

namespace hp {

// The one-way controller: one group of car heads, and a cycle that alternates
// a car flow (red and yellow, green, blinking green, yellow, all red) with a
// pedestrian flow (pedestrian green, blinking, all red). The two-way
// controllers derive from it and reuse its steps.
class OneWaySemaphoreSystem : public SemaphoreSystem {
  public:
    // Setting: the car heads of the one controlled way.
    std::vector<Ref<ViewCarSemaphore>> firstWayCarLights;

    // Creation step: every car and pedestrian head red; the first way flows.
    void awake() override;
    // Before the first frame: the first flow.
    void start() override;
    // Every frame: the blink step.
    void update() override;

    void SetFlow() override;
    void ChangeSemaphoreState() override;
    void StartFlick() override;
    void Flick() override;
    void EndFlick() override;
    Sequence YellowOn() override;
    Sequence Green() override;
    Sequence YellowOff() override;
    Sequence Red() override;
    Sequence PeopleLights() override;

    static void reflect(TypeBuilder<OneWaySemaphoreSystem>& t);

  protected:
    // Glow of the green lamps that blink in a CarGreen or PeopleGreen period.
    void set_blinking_green_glow(bool on);

    // Run-time state.
    std::vector<Ref<ViewCarSemaphore>> curCarLights;
    // False: the next flow is the car flow; true: the pedestrian flow.
    bool peopleSemaphoreState = false;
};

}  // namespace hp
