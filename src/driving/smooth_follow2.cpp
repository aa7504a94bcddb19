/*
 * Moves a camera towards a point fixed in the truck's own frame and turns it to face the truck.
 * start() takes the object tagged "Player" as target, and late_update() moves first, then aims
 * from the new position. It uses the truck's full rotation and up axis, so the view tilts and
 * rolls with the truck.
 */
#include "driving/smooth_follow2.hpp"

#include "driving/drive_math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void SmoothFollow2::start() {
    if (GameObject* player = engine().find_with_tag("Player")) target = player->transform();
}

void SmoothFollow2::late_update() {
    if (!target) return;
    Transform& self = transform();
    const float dt = delta_time();
    // The truck's pose, worked out once for the follow point, the look
    // direction and the up axis.
    const Vec3 target_position = target->position();
    const Quat target_rotation = target->rotation();
    const Vec3 behind{0, height, followBehind ? -distance : distance};
    // The short form leaves scale out, so it is used only when unscaled_chain accepts the target;
    // otherwise transform_point does the full conversion.
    const Vec3 wanted = drive_math::unscaled_chain(target.get())
                            ? target_position + target_rotation * behind
                            : target->transform_point(behind);
    // With damping 5, a frame of 0.02 s closes a tenth of the gap; from 0.2 s on, the clamp lands
    // the camera on the point without overshooting.
    const Vec3 position = lerp(self.position(), wanted, clamp01(dt * damping));
    self.set_position(position);
    const Vec3 d = target_position - position;
    const Vec3 up = target_rotation * Vec3::up();
    if (smoothRotation) {
        self.set_rotation(slerp(self.rotation(), Quat::look_rotation(d, up), dt * rotationDamping));
    } else if (d.length_sq() >= 1e-12f) {
        self.set_rotation(Quat::look_rotation(d, up));
    }
}

void SmoothFollow2::reflect(TypeBuilder<SmoothFollow2>& t) {
    t.field("target", &SmoothFollow2::target)
        .field("distance", &SmoothFollow2::distance)
        .field("height", &SmoothFollow2::height)
        .field("damping", &SmoothFollow2::damping)
        .field("smoothRotation", &SmoothFollow2::smoothRotation)
        .field("followBehind", &SmoothFollow2::followBehind)
        .field("rotationDamping", &SmoothFollow2::rotationDamping)
        .field("offset", &SmoothFollow2::offset);
}

}  // namespace hp
