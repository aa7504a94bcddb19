#include "driving/smooth_follow2.hpp"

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
    const Vec3 wanted = target->transform_point({0, height, followBehind ? -distance : distance});
    self.set_position(lerp(self.position(), wanted, clamp01(dt * damping)));
    if (smoothRotation) {
        const Quat look = Quat::look_rotation(target->position() - self.position(), target->up());
        self.set_rotation(slerp(self.rotation(), look, dt * rotationDamping));
    } else {
        self.look_at(target->position(), target->up());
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
