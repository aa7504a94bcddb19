/*
 * Looks a walker's lane up afresh on every call, so a changed walk path or lane takes effect at
 * once, and reflects the run-time placement too.
 */
#include "platform/population/move_path.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

const PathLine* MovePath::line() const {
    const WalkPath* path = walkPath.get();
    return path ? path->lane_line(lane) : nullptr;
}

void MovePath::reflect(TypeBuilder<MovePath>& t) {
    t.field("walkPath", &MovePath::walkPath)
        .field("lane", &MovePath::lane)
        .field("distance", &MovePath::distance)
        .field("reverse", &MovePath::reverse)
        .field("placed", &MovePath::placed);
}

}  // namespace hp
