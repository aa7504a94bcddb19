/*
 * Lights one lamp on a car flow's heads, waits, and hands the cycle on through a callback.
 */
#include "traffic/car_flow_steps.hpp"

#include "traffic/head_list.hpp"

namespace hp {

// Only a reference to `lights` is kept across the wait, so the vector must outlive the sequence.
Sequence car_lamp_step(const std::vector<Ref<ViewCarSemaphore>>& lights,
                       void (ViewCarSemaphore::*lamp)(bool), float seconds, bool off_after,
                       std::function<void()> then) {
    for_each_head(lights, [lamp](ViewCarSemaphore& h) { (h.*lamp)(true); });
    co_await wait_seconds(seconds);
    if (off_after) for_each_head(lights, [lamp](ViewCarSemaphore& h) { (h.*lamp)(false); });
    then();
}

}  // namespace hp
