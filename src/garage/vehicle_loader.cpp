/*
 * Picks a spawn point first, then maps the stored truck index onto the level's list and
 * instantiates that prefab with the point's position and rotation. The checks run in a fixed
 * order, and the first one that ends the work leaves nothing created.
 */
#include "garage/vehicle_loader.hpp"

#include <string>

#include "garage/garage_lookup.hpp"
#include "garage/spawn_choice.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/random.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp {

void VehicleLoader::awake() {
    if (Spawnyerler.empty()) {
        log().write("VehicleLoader on " + game_object().path() + " has no spawn points");
        return;
    }
    // Drawn even when the spawn point is chosen, so that the rest of the level
    // draws the same numbers either way.
    auto pick = static_cast<std::size_t>(random().Range(0, static_cast<int>(Spawnyerler.size())));
    // The choice counts only for the object named kTruckSpawner; a loader under another name keeps
    // its random pick.
    if (const auto* choice = engine().find_service<SpawnChoice>();
        choice && choice->index && game_object().name() == kTruckSpawner) {
        // With 3 spawn points, index 2 is the last one accepted; 3 is logged and the number
        // already drawn stands.
        if (*choice->index < Spawnyerler.size())
            pick = *choice->index;
        else
            log().write("VehicleLoader: spawn point " + std::to_string(*choice->index) +
                        " was chosen, but " + game_object().path() + " has " +
                        std::to_string(Spawnyerler.size()) + "; a random one is taken");
    }
    // Tested after the draw, so a scene that already holds a player still uses up one random
    // number.
    if (engine().find_with_tag("Player")) return;
    const Ref<Transform>& spawn = Spawnyerler[pick];
    if (!spawn) {
        log().write("VehicleLoader: spawn point " + std::to_string(pick) + " is not set");
        return;
    }
    const int stored = save_store(engine()).get_int(keys::kTruckID);
    const int truck =
        nearest_index(log(), keys::kTruckID, stored, Vehicle.size(), "level's truck list");
    // Must come before the cast below, which would turn a negative index into a huge one.
    if (truck < 0) return;
    const PrefabRef& model = Vehicle[static_cast<std::size_t>(truck)];
    if (!model) {
        log().write("VehicleLoader: truck list entry " + std::to_string(truck) + " holds no truck");
        return;
    }
    instantiate(engine(), model, spawn->position(), spawn->rotation());
}

void VehicleLoader::reflect(TypeBuilder<VehicleLoader>& t) {
    t.field("Spawnyerler", &VehicleLoader::Spawnyerler).field("Vehicle", &VehicleLoader::Vehicle);
}

}  // namespace hp
