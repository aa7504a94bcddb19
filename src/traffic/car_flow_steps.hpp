#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/engine/sequence.hpp"
#include "traffic/view_car_semaphore.hpp"

namespace hp {

// One timed step of a car flow, the same in every signal controller that has
// it: every car head of `lights` turns `lamp` on; after `seconds` (and, with
// `off_after`, the lamp off again) `then` runs, the next step of the
// controller's cycle. `lights` is read at both moments, so a controller that
// changes its flow's heads in between is followed. The controllers' yellow
// on, yellow off, red and arrow steps are made of it.
Sequence car_lamp_step(const std::vector<Ref<ViewCarSemaphore>>& lights,
                       void (ViewCarSemaphore::*lamp)(bool), float seconds, bool off_after,
                       std::function<void()> then);

}  // namespace hp
