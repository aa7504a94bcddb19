/*
 * Plays the fitted horn while the key is held and an air-brake clip on release, both through one
 * shared audio source. start launches the search for that source, and HornOn and HornOff do
 * nothing audible while hornSource is null. The fitted horn is read from the save each time a clip
 * is started.
 */
#include "garage/vehicle_horn.hpp"

#include <string>

#include "garage/garage_lookup.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/item_type.hpp"
#include "state/keys.hpp"

namespace hp {

void VehicleHorn::start() {
    start_sequence(FindSource());
}

Sequence VehicleHorn::FindSource() {
    co_await end_of_frame();
    GameObject* source = engine().find("HornSource");
    // Replaces whatever the field held before, with null when the object or its AudioSource is
    // absent.
    hornSource = source ? source->get_component<AudioSource>() : nullptr;
    if (!hornSource) log().write("VehicleHorn: no object named HornSource with an AudioSource");
}

void VehicleHorn::HornOn() {
    // HornOn is called each frame, so without the playing check the clip would start over every
    // time. As the source is shared, a new press also waits until the air-brake clip has ended.
    if (!hornSource || hornSource->is_playing()) return;
    SaveStore& store = save_store(engine());
    const int selected =
        store.get_int(keys::part_selected(store.get_int(keys::kTruckID), ItemType::Horn));
    if (!in_list(selected, horn.size())) {
        // The same lookup fails on each frame of a long press, so the flag keeps it to one log
        // line until HornOff clears it.
        if (!reported_)
            log().write("VehicleHorn: horn " + std::to_string(selected) + " has no clip (" +
                        std::to_string(horn.size()) + " horns); nothing played");
        reported_ = true;
        return;
    }
    hornSource->clip = horn[static_cast<std::size_t>(selected)];
    hornSource->Play();
}

void VehicleHorn::HornOff() {
    reported_ = false;
    if (!hornSource) return;
    hornSource->clip = airBrake;
    hornSource->Play();
}

void VehicleHorn::reflect(TypeBuilder<VehicleHorn>& t) {
    t.field("hornSource", &VehicleHorn::hornSource)
        .field("horn", &VehicleHorn::horn)
        .field("airBrake", &VehicleHorn::airBrake)
        .op("HornOn", &VehicleHorn::HornOn)
        .op("HornOff", &VehicleHorn::HornOff);
}

}  // namespace hp
