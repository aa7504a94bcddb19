/*
 * Sells fuel at a stop. The trigger callbacks keep `targetVehicle` up to date, and the three
 * controls pass their fixed price and amount to `sell`, which works on the balance stored under
 * `totalMoneyKey`.
 */
#include "level/fueloyun.hpp"

#include "platform/engine/audio.hpp"
#include "platform/engine/collider.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp {

void fueloyun::start() {
    totalMoney = save_store(engine()).get_int(totalMoneyKey);
}

void fueloyun::on_trigger_enter(Collider& other) {
    // A second vehicle entering does not replace the one already registered.
    if (targetVehicle) return;
    if (auto* v = other.game_object().get_component_in_parent<VehicleController>())
        targetVehicle = v;
}

void fueloyun::on_trigger_exit(Collider& other) {
    if (other.game_object().get_component_in_parent<VehicleController>()) targetVehicle = {};
}

void fueloyun::bir() {
    sell(100, 20);
}

void fueloyun::iki() {
    sell(200, 50);
}

void fueloyun::uc() {
    sell(400, 100);
}

void fueloyun::sell(std::int32_t price, float fuel) {
    SaveStore& store = save_store(engine());
    // Read afresh for each sale, since `totalMoney` holds the balance from `start` and is not
    // updated here.
    const std::int32_t balance = store.get_int(totalMoneyKey);
    // An exact balance is enough: 100 coins buy the 100-coin fill and leave 0.
    if (balance < price) return;
    store.set_int(totalMoneyKey, balance - price);
    if (targetVehicle) {
        targetVehicle->fuelAmount += fuel;
        targetVehicle->StartEngine();
    }
    if (cash) cash->Play();
}

void fueloyun::reflect(TypeBuilder<fueloyun>& t) {
    t.field("targetVehicle", &fueloyun::targetVehicle)
        .field("refillSpeed", &fueloyun::refillSpeed)
        .field("fuelmenu", &fueloyun::fuelmenu)
        .field("cash", &fueloyun::cash)
        .field("totalMoney", &fueloyun::totalMoney)
        .field("totalMoneyKey", &fueloyun::totalMoneyKey)
        .op("bir", &fueloyun::bir)
        .op("iki", &fueloyun::iki)
        .op("uc", &fueloyun::uc);
}

}  // namespace hp
