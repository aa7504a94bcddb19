#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "traffic/blink.hpp"
#include "traffic/view_car_semaphore.hpp"
#include "traffic/view_people_semaphore.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The T-junction controller, a four-flow cycle: the through road straight on
// together with the second pedestrian group (0), the through road's turn
// arrow (1), the side road's turn arrow (2), all pedestrians (3). The side
// road never gets a straight-on green. Blinks like the other controllers, and
// marks AI cars and cyclists inside its junction volume like them.
//
// Laid out as SemaphoreSystem: what the blink step reads first.
class TSemaphoreSystem : public Behaviour {
    // Run-time state.
    std::int32_t semState = 0;

  public:
    // The blink's state, its settings (`flickRate`, `maxFlickCount`) and its clock.
    SignalBlink blink;

  private:
    // Writes greenFlicking; the update runs only while it is set.
    void set_green_flicking(bool on) { blink.set_flicking(*this, on); }

  public:
    float greenTime = 0;
    float yellowTime = 0;
    float redTime = 0;
    float peopleTime = 0;
    float arrowTime = 0;
    std::vector<Ref<ViewCarSemaphore>> firstWayCarLights;
    std::vector<Ref<ViewCarSemaphore>> secondWayCarLights;
    std::vector<Ref<ViewPeopleSemaphore>> firstWayPeopleLights;
    std::vector<Ref<ViewPeopleSemaphore>> secondWayPeopleLights;

    // Creation step: every head red.
    void awake() override;
    // Before the first frame: flow 0.
    void start() override;
    // Every frame: the blink step.
    void update() override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    void SetFlow();
    void ChangeSemaphoreState();
    void StartFlick();
    void Flick();
    void EndFlick();
    Sequence YellowOn();
    Sequence Green();
    Sequence YellowOff();
    Sequence Red();
    Sequence Arrow();
    Sequence PeopleLights();

    static void reflect(TypeBuilder<TSemaphoreSystem>& t);

  private:
    std::vector<Ref<ViewCarSemaphore>> curCarLights;
};

}  // namespace hp
