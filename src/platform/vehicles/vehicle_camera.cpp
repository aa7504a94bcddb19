/*
 * Places a chase camera from its target's level heading and closes a share of the remaining gap
 * each frame.
 */
#include "platform/vehicles/vehicle_camera.hpp"

#include <cmath>

#include "platform/engine/render.hpp"
#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void VehicleCamera::late_update() {
    if (!target || !game_object().get_component<Camera>()) return;
    Vec3 back = target->forward();
    // Without its vertical part the heading stays level on slopes. A target pointing straight up
    // or down leaves almost no length to normalize, so the world's forward is used.
    back.y = 0;
    back = back.length_sq() > 1e-8f ? back.normalized() : Vec3::forward();
    const Vec3 aim = target->position();
    const Vec3 wanted = aim - back * distance + Vec3::up() * height;
    Transform& self = transform();
    // The exponential makes the easing independent of the frame rate: with smoothing 4, one 0.1 s
    // frame closes 1 - e^-0.4, about 33 %, and two 0.05 s frames close the same.
    const float follow = smoothing > 0 ? 1 - std::exp(-smoothing * delta_time()) : 1;
    self.set_position(lerp(self.position(), wanted, follow));
    self.look_at(aim);
}

void VehicleCamera::reflect(TypeBuilder<VehicleCamera>& t) {
    t.field("target", &VehicleCamera::target)
        .field("distance", &VehicleCamera::distance)
        .field("height", &VehicleCamera::height)
        .field("smoothing", &VehicleCamera::smoothing);
}

}  // namespace hp
