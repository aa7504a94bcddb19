/*
 * Holds a camera above a target, with the target's heading at the top of the picture. Each late
 * update eases a stored yaw towards the target's and passes it to pose(), which gives position and
 * rotation.
 */
#include "driving/top_down_camera.hpp"

#include <cmath>

#include "driving/chase_math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

TopDownCamera::Pose TopDownCamera::pose(Vec3 target, float yaw, float height, float ahead) {
    const chase_math::Turn turn = chase_math::turn_of(yaw);
    const Vec3 forward = chase_math::turned(turn, Vec3::forward());
    // Pitched 90 degrees down after the heading: the camera's forward is the
    // world's down and its up the truck's heading.
    return {target + forward * ahead + Vec3{0, height, 0}, Quat::euler(90, yaw, 0)};
}

void TopDownCamera::start() {
    // A target that is already set wins over the tagged player.
    if (target) return;
    if (GameObject* player = engine().find_with_tag("Player")) target = player->transform();
}

void TopDownCamera::late_update() {
    if (!target) return;
    const float truck_yaw = chase_math::yaw_of(target->rotation());
    // The first placement takes the truck's yaw at once instead of swinging round from the initial
    // value; zero or negative damping does so every frame.
    if (!placed_ || rotationDamping <= 0) {
        yaw_ = truck_yaw;
        placed_ = true;
    } else {
        // The remainder lies within -180..180, the shorter way round: from 350 to 10 the
        // difference -340 becomes +20.
        float turn = std::remainder(truck_yaw - yaw_, 360.0f);
        yaw_ += turn * clamp01(rotationDamping * delta_time());
    }
    const Pose p = pose(target->position(), yaw_, height, ahead);
    transform().set_position(p.position);
    transform().set_rotation(p.rotation);
}

void TopDownCamera::reflect(TypeBuilder<TopDownCamera>& t) {
    t.field("target", &TopDownCamera::target)
        .field("height", &TopDownCamera::height)
        .field("ahead", &TopDownCamera::ahead)
        .field("rotationDamping", &TopDownCamera::rotationDamping);
}

}  // namespace hp
