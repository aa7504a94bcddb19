/*
 * Holds the vehicle camera at the distance chosen on a slider.
 */
#include "level/kameraacisi.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/vehicles/vehicle_camera.hpp"

namespace hp {

void kameraacisi::start() {
    kamera = engine().find_object_of_type<VehicleCamera>();
}

void kameraacisi::update() {
    // Written again each frame, so a distance set elsewhere lasts until the next update. Without a
    // camera the value is just stored.
    if (kamera) kamera->distance = deger;
}

void kameraacisi::setvolume(float vol) {
    deger = vol;
}

void kameraacisi::reflect(TypeBuilder<kameraacisi>& t) {
    t.field("kamera", &kameraacisi::kamera)
        .field("deger", &kameraacisi::deger)
        .op("setvolume", &kameraacisi::setvolume);
}

}  // namespace hp
