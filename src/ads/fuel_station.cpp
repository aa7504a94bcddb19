/*
 * Opens a fuel menu on trigger entry and turns coins or a watched video into fuel. The trigger
 * events keep targetVehicle and the menu's visibility up to date. The three purchases go through
 * buy, which charges the store and then calls refuel, while the video reward calls refuel
 * directly.
 */
#include "ads/fuel_station.hpp"

#include "platform/ads/ad_config.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/collider.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "platform/vehicles/vehicle_controller.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {
constexpr float kVideoFuel = 100;
}

std::string_view FuelStation::unit_setting() const {
    return ad_config::kFuelRewardedUnitId;
}

void FuelStation::on_trigger_enter(Collider& other) {
    show(fuelmenu, true);
    if (targetVehicle) return;  // the first vehicle in stays registered
    // The collider may sit on a part of the vehicle, so the controller is looked for up the
    // hierarchy.
    if (auto* vehicle = other.game_object().get_component_in_parent<VehicleController>())
        targetVehicle = vehicle;
}

void FuelStation::on_trigger_exit(Collider& other) {
    if (other.game_object().get_component_in_parent<VehicleController>()) targetVehicle = nullptr;
    show(fuelmenu, false);
}

void FuelStation::refuel(float fuel) {
    // Fuel goes in before StartEngine below, so a vehicle that ran dry has some when its engine is
    // started.
    if (targetVehicle) targetVehicle->fuelAmount += fuel;
    if (cash) cash->Play();
    if (targetVehicle) targetVehicle->StartEngine();
}

void FuelStation::buy(std::int32_t price, float fuel) {
    SaveStore& store = save_store(engine());
    // The exact price is enough: 200 coins pay for iki and leave 0.
    if (store.get_int(totalMoneyKey) < price) return;
    store.set_int(totalMoneyKey, store.get_int(totalMoneyKey) - price);
    refuel(fuel);
}

void FuelStation::bir() {
    buy(100, 20);
}

void FuelStation::iki() {
    buy(200, 50);
}

void FuelStation::uc() {
    buy(400, 100);
}

void FuelStation::OyuncuyuOdullendir(const AdReward&) {
    refuel(kVideoFuel);
}

void FuelStation::reflect(TypeBuilder<FuelStation>& t) {
    t.field("targetVehicle", &FuelStation::targetVehicle)
        .field("fuelmenu", &FuelStation::fuelmenu)
        .field("cash", &FuelStation::cash)
        .field("totalMoneyKey", &FuelStation::totalMoneyKey)
        .op("bir", &FuelStation::bir)
        .op("iki", &FuelStation::iki)
        .op("uc", &FuelStation::uc);
}

}  // namespace hp
