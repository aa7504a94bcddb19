#pragma once

#include "platform/engine/sequence.hpp"
#include "traffic/head_list.hpp"

namespace hp {

// The timed steps of a car flow, the same in every signal controller that
// has them. Each is one of the controller's own sequences and ends by
// starting the next step of its cycle: yellow on, then the controller's
// Green; yellow off, then Red; red, then the controller's next flow; the
// turn arrow, then its blink. `car_lights_in_flow()` names the car heads of
// the flow in force.

template <class Controller>
Sequence yellow_on_step(Controller& c) {
    for_each_head(c.car_lights_in_flow(), [](ViewCarSemaphore& h) { h.ChangeYellow(true); });
    co_await wait_seconds(c.yellowTime);
    c.start_sequence(c.Green());
}

template <class Controller>
Sequence yellow_off_step(Controller& c) {
    for_each_head(c.car_lights_in_flow(), [](ViewCarSemaphore& h) { h.ChangeYellow(true); });
    co_await wait_seconds(c.yellowTime);
    for_each_head(c.car_lights_in_flow(), [](ViewCarSemaphore& h) { h.ChangeYellow(false); });
    c.start_sequence(c.Red());
}

template <class Controller>
Sequence red_step(Controller& c) {
    for_each_head(c.car_lights_in_flow(), [](ViewCarSemaphore& h) { h.ChangeRed(true); });
    co_await wait_seconds(c.redTime);
    c.ChangeSemaphoreState();
}

template <class Controller>
Sequence arrow_step(Controller& c) {
    for_each_head(c.car_lights_in_flow(), [](ViewCarSemaphore& h) { h.ChangeArrow(true); });
    co_await wait_seconds(c.arrowTime);
    c.StartFlick();
}

}  // namespace hp
