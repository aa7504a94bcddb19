/*
 * Sells engine, speed and brake levels for the chosen truck and keeps their labels current. Each
 * kind is described by a Track that bundles its level, labels, prices and save key, so upgrade()
 * and show_price() serve all three. LoadUpgrade() copies the stored levels into the fields and has
 * to run before an upgrade, because upgrade() starts from the fields and not from the store.
 * start() and OpenUpgrade() both call it.
 */
#include "garage/upgrade_system.hpp"

#include <algorithm>
#include <string>

#include "garage/garage_lookup.hpp"
#include "garage/upgrade_table.hpp"
#include "garage/vehicle_select.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/ownership.hpp"
#include "state/scene_ops.hpp"
#include "state/t_money.hpp"

namespace hp {

namespace {

constexpr const char* kCompleted = "Completed";

// Read from the save store on every call, so a key built from it belongs to the truck chosen at
// that moment.
int chosen_truck(Engine& engine) {
    return save_store(engine).get_int(keys::kTruckID);
}

}  // namespace

// The track's level refers to tEngine itself, so a write through the track changes the field. The
// key is fixed when the track is built, which is why a track is made anew for each use and not
// kept.
UpgradeSystem::Track UpgradeSystem::engine_track() {
    return {"Engine",    tEngine,         EngineTXT,
            enginePrice, enginePriceText, keys::engine(chosen_truck(engine()))};
}
UpgradeSystem::Track UpgradeSystem::speed_track() {
    return {"Speed",    tSpeed,         SpeedTXT,
            speedPrice, speedPriceText, keys::speed(chosen_truck(engine()))};
}
UpgradeSystem::Track UpgradeSystem::brake_track() {
    return {"Brake",    tBrake,         BrakeTXT,
            brakePrice, brakePriceText, keys::brake(chosen_truck(engine()))};
}

void UpgradeSystem::start() {
    look_up_wallet(tMoney, *this, "UpgradeSystem");
    LoadUpgrade();
}

void UpgradeSystem::LoadUpgrade() {
    const Track tracks[] = {engine_track(), speed_track(), brake_track()};
    for (const Track& track : tracks) {
        // Assigning through a const Track works because level is a reference; this sets tEngine,
        // tSpeed or tBrake.
        track.level = stored_upgrade_level(engine(), track.key);
        set_text(track.levelText,
                 std::to_string(track.level) + " /" + std::to_string(maxUpgradeLevel));
    }
    if (tMoney) tMoney->UpdateDisplay();
    // Prices depend on the levels, which the first loop has set by now.
    for (const Track& track : tracks) show_price(track);
}

// The entry at the current level is the price of the next step: at level 3 the label shows
// price[3], the cost of reaching level 4. A level without an entry is logged and its label
// emptied, so no earlier price remains.
void UpgradeSystem::show_price(const Track& track) {
    if (track.level >= kTopUpgradeLevel) {
        set_text(track.priceText, kCompleted);
    } else if (in_list(track.level, track.price.size())) {
        set_text(track.priceText,
                 std::to_string(track.price[static_cast<std::size_t>(track.level)]) + " $");
    } else {
        log().write(std::string("UpgradeSystem: no ") + track.name + " price for level " +
                    std::to_string(track.level));
        set_text(track.priceText, "");
    }
}

// All refusals come before the charge, so they leave the level and its stored value unchanged. The
// list check must precede the indexing of the price.
void UpgradeSystem::upgrade(const Track& track) {
    if (track.level >= maxUpgradeLevel) return;
    if (!in_list(track.level, track.price.size())) {
        log().write(std::string("UpgradeSystem: no ") + track.name + " price for level " +
                    std::to_string(track.level) + "; nothing bought");
        return;
    }
    if (!tMoney) {
        log().write("UpgradeSystem: no wallet; nothing bought");
        return;
    }
    const std::int32_t price = track.price[static_cast<std::size_t>(track.level)];
    if (!chargeable(
            log(),
            std::string("UpgradeSystem: ") + track.name + " level " + std::to_string(track.level),
            price))
        return;
    // The returned balance is not used here; the comparison below reads the coins from the store.
    fresh_balance(*tMoney);
    if (save_store(engine()).get_int(keys::kCoins) <= price) {
        show(Shop, true);
        return;
    }
    // From level 2, price[2] is charged, 3 is stored, and show_price() then moves on to the entry
    // for level 3. The increment has to come before the store and the labels, which use the new
    // level.
    tMoney->SetMoney(-price);
    ++track.level;
    save_store(engine()).set_int(track.key, track.level);
    tMoney->UpdateDisplay();
    set_text(track.levelText,
             std::to_string(track.level) + " /" + std::to_string(kTopUpgradeLevel));
    show_price(track);
    if (boxSound) boxSound->Play();
}

// The three buttons differ only in the track they pass, which is built at the press.
void UpgradeSystem::EngineUpgrade() {
    upgrade(engine_track());
}
void UpgradeSystem::SpeedUpgrade() {
    upgrade(speed_track());
}
void UpgradeSystem::BrakeUpgrade() {
    upgrade(brake_track());
}

void UpgradeSystem::OpenUpgrade() {
    const VehicleSelect* selector = engine().find_object_of_type<VehicleSelect>();
    if (!selector) {
        log().write("UpgradeSystem.OpenUpgrade: the scene has no VehicleSelect");
        return;
    }
    // Ownership is tested for the selector's ID, whereas ToggleUpgradeMenu() tests the truck ID in
    // the save store.
    if (!is_owned(save_store(engine()), keys::truck(selector->ID))) return;
    // Both objects are flipped and not set, so a second call undoes the first. The levels are
    // reloaded on either call.
    toggle(upgradeMenu);
    toggle(controlls);
    LoadUpgrade();
}

void UpgradeSystem::ToggleUpgradeMenu(Ref<GameObject> target) {
    // For a truck that is not owned the target stays as it is.
    if (is_owned(save_store(engine()), keys::truck(chosen_truck(engine())))) toggle(target);
}

// Each not_negative() applies to the field registered just before it, so it is repeated for the
// level limit and for each price list.
void UpgradeSystem::reflect(TypeBuilder<UpgradeSystem>& t) {
    t.field("tEngine", &UpgradeSystem::tEngine)
        .field("tSpeed", &UpgradeSystem::tSpeed)
        .field("tBrake", &UpgradeSystem::tBrake)
        .field("maxUpgradeLevel", &UpgradeSystem::maxUpgradeLevel)
        .not_negative()
        .field("EngineTXT", &UpgradeSystem::EngineTXT)
        .field("SpeedTXT", &UpgradeSystem::SpeedTXT)
        .field("BrakeTXT", &UpgradeSystem::BrakeTXT)
        .field("enginePrice", &UpgradeSystem::enginePrice)
        .not_negative()
        .field("speedPrice", &UpgradeSystem::speedPrice)
        .not_negative()
        .field("brakePrice", &UpgradeSystem::brakePrice)
        .not_negative()
        .field("enginePriceText", &UpgradeSystem::enginePriceText)
        .field("speedPriceText", &UpgradeSystem::speedPriceText)
        .field("brakePriceText", &UpgradeSystem::brakePriceText)
        .field("boxSound", &UpgradeSystem::boxSound)
        .field("Shop", &UpgradeSystem::Shop)
        .field("tMoney", &UpgradeSystem::tMoney)
        .field("upgradeMenu", &UpgradeSystem::upgradeMenu)
        .field("controlls", &UpgradeSystem::controlls)
        .op("EngineUpgrade", &UpgradeSystem::EngineUpgrade)
        .op("SpeedUpgrade", &UpgradeSystem::SpeedUpgrade)
        .op("BrakeUpgrade", &UpgradeSystem::BrakeUpgrade)
        .op("OpenUpgrade", &UpgradeSystem::OpenUpgrade)
        .op("ToggleUpgradeMenu", &UpgradeSystem::ToggleUpgradeMenu)
        .op("LoadUpgrade", &UpgradeSystem::LoadUpgrade);
}

}  // namespace hp
