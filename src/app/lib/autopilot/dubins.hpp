#pragma once

#include <vector>

#include "app/lib/autopilot/plane.hpp"

namespace hp::autopilot {

// One piece of a shortest forward-only drive: a turn at full lock either
// way, or straight on, for `length` metres.
struct DubinsPiece {
    int turn = 0;  // -1 the heading falls (a left turn), +1 it rises (right), 0 straight
    double length = 0;
};

// The forward-only drives of three pieces (turn-straight-turn and
// turn-turn-turn) from `from` to `to` on circles of `radius`, shortest first.
std::vector<std::vector<DubinsPiece>> dubins_drives(const Pose2& from, const Pose2& to,
                                                    double radius);

}  // namespace hp::autopilot
