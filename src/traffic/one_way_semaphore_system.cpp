/*
 * Runs a traffic light cycle as a chain of timed sequences, joined by a blink period that update()
 * counts down. SetFlow() starts a car or a pedestrian flow, whose green step waits and then calls
 * StartFlick(). After the set number of off-steps EndFlick() ends the green, and the chain runs on
 * to Red(), which switches to the other flow. flickType, chosen in SetFlow(), tells the blink
 * steps which lamps to handle.
 */
#include "traffic/one_way_semaphore_system.hpp"

#include "platform/reflect/type_registry.hpp"
#include "traffic/blink.hpp"
#include "traffic/head_list.hpp"

namespace hp {

void OneWaySemaphoreSystem::awake() {
    clock.attach(engine());
    // Sets the idle state from the outset, since update() has work only during a blink period.
    set_update_idle(!greenFlicking);
    for_each_head(firstWayCarLights, [](ViewCarSemaphore& h) { h.ChangeRed(true); });
    for_each_head(allPeopleLights, [](ViewPeopleSemaphore& h) { h.ChangeRed(true); });
    // The car steps work on curCarLights, so the group must be chosen before start() launches the
    // first flow.
    curCarLights = firstWayCarLights;
}

void OneWaySemaphoreSystem::start() {
    SetFlow();
}

void OneWaySemaphoreSystem::update() {
    if (!greenFlicking) return;  // most frames: nothing to count down
    switch (advance_blink(greenFlicking, currentFlickCount, maxFlickCount, currentFlickRate,
                          clock.delta_time())) {
        case BlinkStep::Idle:
            break;
        case BlinkStep::Flick:
            Flick();
            break;
        case BlinkStep::End:
            EndFlick();
            break;
    }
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

void OneWaySemaphoreSystem::StartFlick() {
    set_green_flicking(true);
    // If currentFlickerState is false here and maxFlickCount is 3, six toggles follow, on first
    // and off last, and the next update() ends the period.
    currentFlickCount = 0;
    currentFlickRate = flickRate;
}

void OneWaySemaphoreSystem::Flick() {
    set_blinking_green_glow(
        toggle_flicker(currentFlickerState, currentFlickCount, currentFlickRate, flickRate));
}

void OneWaySemaphoreSystem::set_blinking_green_glow(bool on) {
    if (flickType == FlickType::CarGreen)
        for_each_head(curCarLights, [on](ViewCarSemaphore& h) { h.ChangeGreenEmission(on); });
    else if (flickType == FlickType::PeopleGreen)
        for_each_head(allPeopleLights, [on](ViewPeopleSemaphore& h) { h.ChangeGreenEmission(on); });
}

void OneWaySemaphoreSystem::EndFlick() {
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
    // Red stays lit beside yellow until cars_to_green() clears both.
    for_each_head(curCarLights, [](ViewCarSemaphore& h) { h.ChangeYellow(true); });
    co_await wait_seconds(yellowTime);
    start_sequence(Green());
}

Sequence OneWaySemaphoreSystem::Green() {
    cars_to_green(curCarLights);
    co_await wait_seconds(greenTime);
    StartFlick();
}

Sequence OneWaySemaphoreSystem::YellowOff() {
    for_each_head(curCarLights, [](ViewCarSemaphore& h) { h.ChangeYellow(true); });
    co_await wait_seconds(yellowTime);
    for_each_head(curCarLights, [](ViewCarSemaphore& h) { h.ChangeYellow(false); });
    start_sequence(Red());
}

Sequence OneWaySemaphoreSystem::Red() {
    // Serves both flows: after a pedestrian flow the cars are already red, and this step only
    // holds all heads for redTime.
    for_each_head(curCarLights, [](ViewCarSemaphore& h) { h.ChangeRed(true); });
    co_await wait_seconds(redTime);
    ChangeSemaphoreState();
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
