#pragma once

#include <vector>

#include "platform/engine/ref.hpp"
#include "traffic/view_car_semaphore.hpp"
#include "traffic/view_people_semaphore.hpp"

namespace hp {

// Runs `fn` on every head of a controller's or a zone's head array, in array
// order. An entry that names no head (left empty in the scene, or destroyed)
// is passed over, so a gap in the array never stops a light cycle.
template <class Head, class Fn>
void for_each_head(const std::vector<Ref<Head>>& heads, Fn&& fn) {
    for (const Ref<Head>& head : heads)
        if (Head* h = head.get()) fn(*h);
}

// The lamp steps every controller shares, lamps switched in this order.
inline void cars_to_green(const std::vector<Ref<ViewCarSemaphore>>& heads) {
    for_each_head(heads, [](ViewCarSemaphore& h) {
        h.ChangeRed(false);
        h.ChangeYellow(false);
        h.ChangeGreen(true);
    });
}
inline void cars_green_to_yellow(const std::vector<Ref<ViewCarSemaphore>>& heads) {
    for_each_head(heads, [](ViewCarSemaphore& h) {
        h.ChangeGreen(false);
        h.ChangeYellow(true);
    });
}
inline void people_to_red(const std::vector<Ref<ViewPeopleSemaphore>>& heads) {
    for_each_head(heads, [](ViewPeopleSemaphore& h) {
        h.ChangeGreen(false);
        h.ChangeRed(true);
    });
}
inline void people_to_green(const std::vector<Ref<ViewPeopleSemaphore>>& heads) {
    for_each_head(heads, [](ViewPeopleSemaphore& h) {
        h.ChangeRed(false);
        h.ChangeGreen(true);
    });
}

}  // namespace hp
