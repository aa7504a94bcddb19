/*
 * Runs the car and pedestrian flows with each way's green and turn arrow lit, blinked and put out
 * together. SetFlow starts a flow and notes in flickType whose lamps it lights. Green hands over
 * to the blink after greenTime, and Flick and EndFlick then pick their heads by that note.
 */
#include "traffic/together_arrow_semaphore_system.hpp"

#include "traffic/blink.hpp"
#include "traffic/head_list.hpp"

namespace hp {

void TogetherArrowSemaphoreSystem::SetFlow() {
    semState = (semState + 1) % 4;
    select_way();
    if (semState == 3) {
        flickType = FlickType::PeopleGreen;
        start_sequence(PeopleLights());
    } else {
        flickType = FlickType::CarGreen;
        start_sequence(YellowOn());
    }
}

Sequence TogetherArrowSemaphoreSystem::Green() {
    for_each_head(curCarLights, [](ViewCarSemaphore& h) {
        h.ChangeRed(false);
        h.ChangeYellow(false);
        h.ChangeGreen(true);
        h.ChangeArrow(true);
    });
    co_await wait_seconds(greenTime);
    StartFlick();
}

void TogetherArrowSemaphoreSystem::Flick() {
    const bool on = blink.toggle();
    if (flickType == FlickType::CarGreen)
        for_each_head(curCarLights, [on](ViewCarSemaphore& h) {
            h.ChangeGreenEmission(on);
            h.ChangeArrowEmission(on);
        });
    else if (flickType == FlickType::PeopleGreen)
        for_each_head(allPeopleLights, [on](ViewPeopleSemaphore& h) { h.ChangeGreenEmission(on); });
}

void TogetherArrowSemaphoreSystem::EndFlick() {
    set_green_flicking(false);
    if (flickType == FlickType::PeopleGreen) {
        people_to_red(allPeopleLights);
        // Puts the next SetFlow at 1. Stepping on from 3 would give (3 + 1) % 4 = 0, which SetFlow
        // would run as one more car flow.
        semState = 0;
        start_sequence(Red());
    } else if (flickType == FlickType::CarGreen) {
        for_each_head(curCarLights, [](ViewCarSemaphore& h) {
            h.ChangeGreen(false);
            h.ChangeArrow(false);
            h.ChangeYellow(true);
        });
        start_sequence(YellowOff());
    }
}

}  // namespace hp
