#pragma once

#include <vector>

#include "platform/engine/ref.hpp"

namespace hp {

// Runs `fn` on every head of a controller's or a zone's head array, in array
// order. An entry that names no head (left empty in the scene, or destroyed)
// is passed over, so a gap in the array never stops a light cycle.
template <class Head, class Fn>
void for_each_head(const std::vector<Ref<Head>>& heads, Fn&& fn) {
    for (const Ref<Head>& head : heads)
        if (Head* h = head.get()) fn(*h);
}

}  // namespace hp
