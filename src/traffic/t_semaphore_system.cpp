/*
 * Runs a four-flow light cycle in which `semState` alone decides what happens: 0 is green for the
 * first way's cars and the second way's pedestrians, 1 the first way's arrow, 2 the second way's
 * arrow, 3 green for all pedestrians. SetFlow starts a flow's first step, and the timed steps lead
 * to StartFlick, which wakes the per-frame update. Flick and EndFlick then switch on the same
 * number to find their lamps. Red closes each flow and calls ChangeSemaphoreState, which moves to
 * the next number.
 */
#include "traffic/t_semaphore_system.hpp"

#include "platform/reflect/type_registry.hpp"
#include "traffic/blink.hpp"
#include "traffic/blink_fields.hpp"
#include "traffic/car_flow_steps.hpp"
#include "traffic/head_list.hpp"
#include "traffic/junction_flags.hpp"

namespace hp {

void TSemaphoreSystem::awake() {
    // Has to precede any blink step, which reads the frame time through this engine pointer.
    blink.clock.attach(engine());
    set_update_idle(!blink.greenFlicking);
    // One function serves car and pedestrian heads alike, as both convert to TLGraphicsControl.
    auto red = [](TLGraphicsControl& h) { h.ChangeRed(true); };
    for_each_head(firstWayCarLights, red);
    for_each_head(secondWayCarLights, red);
    for_each_head(firstWayPeopleLights, red);
    for_each_head(secondWayPeopleLights, red);
}

void TSemaphoreSystem::start() {
    SetFlow();
}

void TSemaphoreSystem::update() {
    if (!blink.greenFlicking) return;  // most frames: nothing to count down
    run_blink_step(*this, blink);
}

void TSemaphoreSystem::on_trigger_stay(Collider& other) {
    set_vehicle_inside_junction(other, true);
}

void TSemaphoreSystem::on_trigger_exit(Collider& other) {
    set_vehicle_inside_junction(other, false);
}

// Uses the number as it stands, so the first call from start() runs flow 0 if semState is still 0;
// advancing is left to ChangeSemaphoreState.
void TSemaphoreSystem::SetFlow() {
    switch (semState) {
        case 0:
            curCarLights = firstWayCarLights;
            start_sequence(YellowOn());
            break;
        case 1:
            // curCarLights is not assigned here: the first way's heads, chosen in flow 0, carry
            // over to their arrow.
            start_sequence(Arrow());
            break;
        case 2:
            curCarLights = secondWayCarLights;
            start_sequence(Arrow());
            break;
        case 3:
            // curCarLights still holds the second way, so the Red step that closes this flow
            // writes to those heads.
            start_sequence(PeopleLights());
            break;
        default:
            break;
    }
}

void TSemaphoreSystem::ChangeSemaphoreState() {
    // The number wraps after the pedestrian flow: (3 + 1) % 4 is 0.
    semState = (semState + 1) % 4;
    SetFlow();
}

void TSemaphoreSystem::StartFlick() {
    // The restart also clears the off-step count; one left at its limit by the last period would
    // end this one in its first frame.
    blink.start(*this);
}

void TSemaphoreSystem::Flick() {
    // Toggled once, ahead of the switch, so that every group of heads in a flow gets the same glow
    // and one off-step is counted.
    const bool on = blink.toggle();
    switch (semState) {
        case 0:
            for_each_head(curCarLights, [on](ViewCarSemaphore& h) { h.ChangeGreenEmission(on); });
            for_each_head(secondWayPeopleLights,
                          [on](ViewPeopleSemaphore& h) { h.ChangeGreenEmission(on); });
            break;
        case 1:
        case 2:
            for_each_head(curCarLights, [on](ViewCarSemaphore& h) { h.ChangeArrowEmission(on); });
            break;
        case 3:
            // The full switch: pedestrians see every dark half of this blink.
            for_each_head(firstWayPeopleLights,
                          [on](ViewPeopleSemaphore& h) { h.ChangeGreen(on); });
            for_each_head(secondWayPeopleLights,
                          [on](ViewPeopleSemaphore& h) { h.ChangeGreen(on); });
            break;
        default:
            break;
    }
}

void TSemaphoreSystem::EndFlick() {
    // Comes first because the count stays at its limit: with the flag still set, the next frame
    // would end the period again and start a duplicate sequence.
    set_green_flicking(false);
    switch (semState) {
        case 0:
            cars_green_to_yellow(curCarLights);
            // These pedestrians turn red as the cars turn yellow. With yellowTime 2 and redTime 3
            // they have had red for about 5 seconds when the first way's arrow lights.
            people_to_red(secondWayPeopleLights);
            start_sequence(YellowOff());
            break;
        case 1:
        case 2:
            // No step of an arrow flow switches the red lamp off, so only the arrow has to go out.
            for_each_head(curCarLights, [](ViewCarSemaphore& h) { h.ChangeArrow(false); });
            start_sequence(Red());
            break;
        case 3:
            people_to_red(firstWayPeopleLights);
            people_to_red(secondWayPeopleLights);
            start_sequence(Red());
            break;
        default:
            break;
    }
}

Sequence TSemaphoreSystem::YellowOn() {
    return car_lamp_step(curCarLights, &ViewCarSemaphore::ChangeYellow, yellowTime, false,
                         [this] { start_sequence(Green()); });
}

Sequence TSemaphoreSystem::Green() {
    cars_to_green(curCarLights);
    // The second way's pedestrians share this green, and so they also blink with the cars and turn
    // red in EndFlick.
    people_to_green(secondWayPeopleLights);
    co_await wait_seconds(greenTime);
    StartFlick();
}

Sequence TSemaphoreSystem::YellowOff() {
    // Here off_after is true: the yellow lit by EndFlick goes out before Red starts.
    return car_lamp_step(curCarLights, &ViewCarSemaphore::ChangeYellow, yellowTime, true,
                         [this] { start_sequence(Red()); });
}

Sequence TSemaphoreSystem::Red() {
    // The flow number changes only after this wait, so all steps and blinks of a flow see the same
    // semState.
    return car_lamp_step(curCarLights, &ViewCarSemaphore::ChangeRed, redTime, false,
                         [this] { ChangeSemaphoreState(); });
}

Sequence TSemaphoreSystem::Arrow() {
    return car_lamp_step(curCarLights, &ViewCarSemaphore::ChangeArrow, arrowTime, false,
                         [this] { StartFlick(); });
}

Sequence TSemaphoreSystem::PeopleLights() {
    people_to_green(firstWayPeopleLights);
    people_to_green(secondWayPeopleLights);
    co_await wait_seconds(peopleTime);
    StartFlick();
}

void TSemaphoreSystem::reflect(TypeBuilder<TSemaphoreSystem>& t) {
    t.field("semState", &TSemaphoreSystem::semState);
    // Adds the run-time blink fields at this place in the order; the two blink settings are
    // registered further down among the timings.
    reflect_blink(t, &TSemaphoreSystem::blink);
    t.field("curCarLights", &TSemaphoreSystem::curCarLights)
        .field("firstWayCarLights", &TSemaphoreSystem::firstWayCarLights)
        .field("secondWayCarLights", &TSemaphoreSystem::secondWayCarLights)
        .field("firstWayPeopleLights", &TSemaphoreSystem::firstWayPeopleLights)
        .field("secondWayPeopleLights", &TSemaphoreSystem::secondWayPeopleLights)
        .field("greenTime", &TSemaphoreSystem::greenTime)
        .field("yellowTime", &TSemaphoreSystem::yellowTime)
        .field("redTime", &TSemaphoreSystem::redTime)
        .field("peopleTime", &TSemaphoreSystem::peopleTime)
        .field("flickRate", &TSemaphoreSystem::blink, &SignalBlink::flickRate)
        .field("arrowTime", &TSemaphoreSystem::arrowTime)
        .field("maxFlickCount", &TSemaphoreSystem::blink, &SignalBlink::maxFlickCount);
    t.op("SetFlow", &TSemaphoreSystem::SetFlow)
        .op("ChangeSemaphoreState", &TSemaphoreSystem::ChangeSemaphoreState)
        .op("StartFlick", &TSemaphoreSystem::StartFlick)
        .op("Flick", &TSemaphoreSystem::Flick)
        .op("EndFlick", &TSemaphoreSystem::EndFlick);
}

}  // namespace hp
