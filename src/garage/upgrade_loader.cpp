/*
 * Turns the saved upgrade levels of the chosen truck into drive values on the controller of the
 * same object. start reads the truck index once and builds one key per track from it, and apply
 * copies the table entry for each level. Levels arrive already limited to 0 to 10, so apply only
 * has to check them against the table's length.
 */
#include "garage/upgrade_loader.hpp"

#include <string>

#include "driving/vehicle_controller2017.hpp"
#include "garage/garage_lookup.hpp"
#include "garage/upgrade_table.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp {

void UpgradeLoader::start() {
    const std::string& scene = engine().active_scene_name();
    // A case-sensitive substring match: a scene with either word anywhere in its name leaves the
    // controller untouched.
    if (scene.find("Garage") != std::string::npos || scene.find("Menu") != std::string::npos)
        return;
    truck = game_object().get_component<VehicleController2017>();
    if (!truck) {
        log().write("UpgradeLoader on " + game_object().path() + ": no VehicleController2017");
        return;
    }
    const int n = save_store(engine()).get_int(keys::kTruckID);
    apply(enginePower, stored_upgrade_level(engine(), keys::engine(n)), truck->enginePower,
          "enginePower");
    apply(maxSpeed, stored_upgrade_level(engine(), keys::speed(n)), truck->maxSpeed, "maxSpeed");
    apply(brakeUpgrade, stored_upgrade_level(engine(), keys::brake(n)), truck->brakePower,
          "brakeUpgrade");
}

void UpgradeLoader::apply(const std::vector<float>& table, int level, float& target,
                          const char* what) {
    // With a table of 8 entries, level 7 takes the last one, while level 9 is logged and the
    // model's own value stays.
    if (in_list(level, table.size())) {
        target = table[static_cast<std::size_t>(level)];
        return;
    }
    log().write("UpgradeLoader on " + game_object().path() + ": " + what +
                " has no entry for level " + std::to_string(level));
}

void UpgradeLoader::reflect(TypeBuilder<UpgradeLoader>& t) {
    t.field("enginePower", &UpgradeLoader::enginePower)
        .field("maxSpeed", &UpgradeLoader::maxSpeed)
        .field("brakeUpgrade", &UpgradeLoader::brakeUpgrade)
        .field("truck", &UpgradeLoader::truck);
}

}  // namespace hp
