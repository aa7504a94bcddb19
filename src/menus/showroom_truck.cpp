/*
 * Reads the saved truck number once at start, turns it into a valid index of the list and
 * instantiates that entry at this object's position and rotation.
 */
#include "menus/showroom_truck.hpp"

#include "garage/garage_lookup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp {

void ShowroomTruck::start() {
    const int stored = save_store(engine()).get_int(keys::kTruckID);
    const int id = nearest_index(log(), keys::kTruckID, stored, trucks.size(), "showroom's trucks");
    // A negative result means there is no index to use, so the cast below sees only zero or more.
    if (id < 0) return;
    const PrefabRef& model = trucks[static_cast<std::size_t>(id)];
    if (!model) {
        log().write("ShowroomTruck: entry " + std::to_string(id) + " holds no truck");
        return;
    }
    // The pose is taken from this object, which is also handed over as the last argument.
    const Transform& at = transform();
    instantiate(engine(), model, at.position(), at.rotation(), &game_object());
}

void ShowroomTruck::reflect(TypeBuilder<ShowroomTruck>& t) {
    t.field("trucks", &ShowroomTruck::trucks);
}

}  // namespace hp
