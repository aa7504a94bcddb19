#include "platform/population/agent_pose.hpp"

#include <cstring>

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"

namespace hp {

namespace {
// Bit for bit: 0 and -0 differ here, so nothing skipped could have come out
// otherwise.
template <class T>
bool same_bits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

bool AgentPose::untouched(const Transform& t, Vec3 last) const {
    return written_ && same_bits(last, position_) && !t.changed_since(tick_);
}

void AgentPose::write(Transform& t, Vec3 position, Quat rotation) {
    const bool same_chain = written_ && !t.changed_since(tick_);
    if (!same_chain || !same_bits(position, position_)) t.set_position(position);
    // The local rotation depends on the parents' rotation and the world one only.
    if (!same_chain || !same_bits(rotation, rotation_)) t.set_rotation(rotation);
    position_ = position;
    rotation_ = rotation;
    // The clock's tick after the write: any later change along the chain
    // (the agent's own or a parent's) is stamped after it.
    tick_ = t.engine().transform_tick();
    written_ = true;
}

}  // namespace hp
