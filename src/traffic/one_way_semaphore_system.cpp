/*
 * Runs a junction's light cycle as a chain of timed sequences in which a car flow and a pedestrian
 * flow take turns. SetFlow picks the flow, and its steps hand over to each other until StartFlick
 * wakes the per-frame update. EndFlick idles the update again and starts the closing steps, after
 * which Red calls ChangeSemaphoreState and so comes back to SetFlow. The steps share
 * `curCarLights` and `flickType`, which must be set before a flow's first step.
 */
#include "traffic/one_way_semaphore_system.hpp"

#include "platform/reflect/type_registry.hpp"
#include "traffic/blink.hpp"
#include "traffic/car_flow_steps.hpp"
#include "traffic/head_list.hpp"

namespace hp {

void OneWaySemaphoreSystem::awake() {
    // The clock holds a null engine until this call, so it must come before the first blink step.
    blink.clock.attach(engine());
    set_update_idle(!blink.greenFlicking);
    for_each_head(firstWayCarLights, [](ViewCarSemaphore& h) { h.ChangeRed(true); });
    for_each_head(allPeopleLights, [](ViewPeopleSemaphore& h) { h.ChangeRed(true); });
    curCarLights = firstWayCarLights;
}

void OneWaySemaphoreSystem::start() {
    SetFlow();
}

void OneWaySemaphoreSystem::update() {
    if (!blink.greenFlicking) return;  // most frames: nothing to count down
    run_blink_step(*this, blink);
}

void OneWaySemaphoreSystem::SetFlow() {
    if (peopleSemaphoreState) {
        flickType = FlickType::PeopleGreen;
        start_sequence(PeopleLights());
    } else {
        flickType = FlickType::CarGreen;
        start_sequence(YellowOn());
    }
}

void OneWaySemaphoreSystem::ChangeSemaphoreState() {
    peopleSemaphoreState = !peopleSemaphoreState;
    SetFlow();
}

// From a false flicker state the first toggle switches on lamps that are already lit. With
// flickRate 0.5 and maxFlickCount 3, six toggles take about 3 seconds, and EndFlick follows one
// frame after the last.
void OneWaySemaphoreSystem::StartFlick() {
    blink.start(*this);
}

void OneWaySemaphoreSystem::Flick() {
    set_blinking_green_glow(blink.toggle());
}

void OneWaySemaphoreSystem::set_blinking_green_glow(bool on) {
    if (flickType == FlickType::CarGreen)
        for_each_head(curCarLights, [on](ViewCarSemaphore& h) { h.ChangeGreenEmission(on); });
    else if (flickType == FlickType::PeopleGreen)
        for_each_head(allPeopleLights, [on](ViewPeopleSemaphore& h) { h.ChangeGreenEmission(on); });
}

void OneWaySemaphoreSystem::EndFlick() {
    // Without this the count would still be at its limit in the next frame, and EndFlick would run
    // again and start a second chain.
    set_green_flicking(false);
    if (flickType == FlickType::PeopleGreen) {
        people_to_red(allPeopleLights);
        start_sequence(Red());
    } else if (flickType == FlickType::CarGreen) {
        cars_green_to_yellow(curCarLights);
        start_sequence(YellowOff());
    }
}

Sequence OneWaySemaphoreSystem::YellowOn() {
    // With off_after false the yellow stays lit until Green switches it off together with the red.
    return car_lamp_step(curCarLights, &ViewCarSemaphore::ChangeYellow, yellowTime, false,
                         [this] { start_sequence(Green()); });
}

Sequence OneWaySemaphoreSystem::Green() {
    cars_to_green(curCarLights);
    co_await wait_seconds(greenTime);
    StartFlick();
}

Sequence OneWaySemaphoreSystem::YellowOff() {
    return car_lamp_step(curCarLights, &ViewCarSemaphore::ChangeYellow, yellowTime, true,
                         [this] { start_sequence(Red()); });
}

Sequence OneWaySemaphoreSystem::Red() {
    return car_lamp_step(curCarLights, &ViewCarSemaphore::ChangeRed, redTime, false,
                         [this] { ChangeSemaphoreState(); });
}

Sequence OneWaySemaphoreSystem::PeopleLights() {
    people_to_green(allPeopleLights);
    co_await wait_seconds(peopleTime);
    StartFlick();
}

void OneWaySemaphoreSystem::reflect(TypeBuilder<OneWaySemaphoreSystem>& t) {
    t.field("curCarLights", &OneWaySemaphoreSystem::curCarLights)
        .field("peopleSemaphoreState", &OneWaySemaphoreSystem::peopleSemaphoreState)
        .field("firstWayCarLights", &OneWaySemaphoreSystem::firstWayCarLights);
}

}  // namespace hp
