/*
 * Extends the one-way cycle to two ways and a turn arrow by numbering the flows. SetFlow advances
 * `semState`, copies the heads of the selected way into `curCarLights` and starts the flow's first
 * step; the inherited steps then work on those heads. `flickType` tells Flick and EndFlick which
 * lamps to handle. Each flow closes with Red, whose callback reaches ChangeSemaphoreState to
 * choose the next way.
 */
#include "traffic/standard_semaphore_system.hpp"

#include "platform/reflect/type_registry.hpp"
#include "traffic/blink.hpp"
#include "traffic/car_flow_steps.hpp"
#include "traffic/head_list.hpp"

namespace hp {

void StandardSemaphoreSystem::awake() {
    OneWaySemaphoreSystem::awake();
    for_each_head(secondWayCarLights, [](ViewCarSemaphore& h) { h.ChangeRed(true); });
    // Must be taken before the first flow ends, because ChangeSemaphoreState flips blockFirstWay
    // from then on.
    cachedWay = blockFirstWay;
}

void StandardSemaphoreSystem::select_way() {
    curCarLights = blockFirstWay ? firstWayCarLights : secondWayCarLights;
}

void StandardSemaphoreSystem::SetFlow() {
    // The number advances before it is used, so from 0 the cycle runs 1 and 2 for cars, 3 and 4
    // for arrows and 5 for pedestrians.
    semState = (semState + 1) % 6;
    select_way();
    if (semState <= 2) {
        flickType = FlickType::CarGreen;
        start_sequence(YellowOn());
    } else if (semState <= 4) {
        flickType = FlickType::Arrow;
        start_sequence(Arrow());
    } else {
        flickType = FlickType::PeopleGreen;
        start_sequence(PeopleLights());
    }
}

void StandardSemaphoreSystem::ChangeSemaphoreState() {
    // A 0 means that the pedestrian flow has just ended. With cachedWay true, flows 1 to 5 select
    // first, second, first, second, first; a plain flip would then open the next cycle with the
    // second way.
    if (semState < 1)
        blockFirstWay = cachedWay;
    else
        blockFirstWay = !blockFirstWay;
    SetFlow();
}

Sequence StandardSemaphoreSystem::Arrow() {
    return car_lamp_step(curCarLights, &ViewCarSemaphore::ChangeArrow, arrowTime, false,
                         [this] { StartFlick(); });
}

void StandardSemaphoreSystem::Flick() {
    const bool on = blink.toggle();
    if (flickType == FlickType::Arrow)
        for_each_head(curCarLights, [on](ViewCarSemaphore& h) { h.ChangeArrowEmission(on); });
    else
        set_blinking_green_glow(on);
}

void StandardSemaphoreSystem::EndFlick() {
    set_green_flicking(false);
    switch (flickType) {
        case FlickType::PeopleGreen:
            people_to_red(allPeopleLights);
            // Left at 5, the number would become 0 in SetFlow and give a third car flow; from 0
            // the next flow is 1.
            semState = 0;
            start_sequence(Red());
            break;
        case FlickType::Arrow:
            for_each_head(curCarLights, [](ViewCarSemaphore& h) { h.ChangeArrow(false); });
            start_sequence(Red());
            break;
        case FlickType::CarGreen:
            cars_green_to_yellow(curCarLights);
            start_sequence(YellowOff());
            break;
    }
}

void StandardSemaphoreSystem::reflect(TypeBuilder<StandardSemaphoreSystem>& t) {
    t.field("semState", &StandardSemaphoreSystem::semState)
        .field("cachedWay", &StandardSemaphoreSystem::cachedWay)
        .field("secondWayCarLights", &StandardSemaphoreSystem::secondWayCarLights)
        .field("arrowTime", &StandardSemaphoreSystem::arrowTime)
        .field("blockFirstWay", &StandardSemaphoreSystem::blockFirstWay);
}

}  // namespace hp
