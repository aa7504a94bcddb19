#pragma once

#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/population/walk_path.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class PathLine;

// The way a pedestrian walks now: a lane of a walk path, and how far along it
// the pedestrian is. It sits on the pedestrian's object.
class MovePath : public Behaviour {
  public:
    Ref<WalkPath> walkPath;
    std::int32_t lane = 0;
    // Run time: arc length along the lane, and whether the walker is heading
    // back towards the lane's first point.
    float distance = 0;
    bool reverse = false;
    // Run time: `distance` has been taken from where the walker stands.
    bool placed = false;

    // The lane, or null when the walk path or the lane is missing.
    const PathLine* line() const;

    static void reflect(TypeBuilder<MovePath>& t);
};

}  // namespace hp
