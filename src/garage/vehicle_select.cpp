/*
 * Keeps the index ID, the stored truck key and the one truck standing in the garage in step.
 * Browsing stores the new index, replaces the truck object, then refreshes lock and price from ID.
 * Ownership is read from the store at each check instead of being cached, so a purchase only has
 * to write the truck's key for the other methods to see it.
 */
#include "garage/vehicle_select.hpp"

#include <string>

#include "garage/garage_lookup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/ownership.hpp"
#include "state/scene_ops.hpp"
#include "state/t_money.hpp"

namespace hp {

void VehicleSelect::start() {
    look_up_wallet(tMoney, *this, "VehicleSelect");
    SaveStore& store = save_store(engine());
    // The reduced first-run defaults, for a garage reached before any menu
    // utility has written the whole table.
    if (store.get_int(keys::kFirstRun) != keys::kOwned) {
        // Grants truck 0 alone; the flag written next keeps this block from running at later
        // starts.
        set_owned(store, keys::truck(0));
        store.set_int(keys::kFirstRun, keys::kOwned);
    }
    // ID has to be settled here, because creating the truck, its price and its lock all read it.
    ID = read_truck_id();
    create_shown();
    if (tMoney) tMoney->UpdateDisplay();
    show_price();
    show_lock();
}

void VehicleSelect::NextCar() {
    browse(+1);
}

void VehicleSelect::PrevCar() {
    browse(-1);
}

// With 4 trucks, `last` is 3: a step forward from 2 gives 3, and from 3 it stays there. At either
// end the rest still runs, so the same truck is destroyed and created anew. An empty catalog makes
// `last` -1, which blocks the forward step.
void VehicleSelect::browse(int step) {
    const int last = static_cast<int>(vehicles.size()) - 1;
    if (step > 0 && ID < last) ++ID;
    if (step < 0 && ID >= 1) --ID;
    save_store(engine()).set_int(keys::kTruckID, ID);
    // Looked up before the next truck is created; afterwards the tag could match either of the
    // two.
    if (GameObject* shown = engine().find_with_tag("Player")) engine().destroy(*shown);
    ID = read_truck_id();
    create_shown();
    show_lock();
    show_price();
}

void VehicleSelect::SelectCar() {
    if (!shown_owned()) return;
    save_store(engine()).set_int(keys::kTruckID, ID);
    show(modsec, true);
}

// A missing price, a missing wallet or a price that `chargeable` refuses ends the purchase before
// the balance is read. Too low a balance is the one refusal that opens the Shop panel. Ownership
// and coins change only after all four tests have passed.
void VehicleSelect::BuyCar() {
    if (!in_list(ID, Values.size())) {
        log().write("VehicleSelect: truck " + std::to_string(ID) + " has no price in Values");
        return;
    }
    if (!tMoney) {
        log().write("VehicleSelect: no wallet to buy truck " + std::to_string(ID) + " with");
        return;
    }
    const std::int32_t price = Values[static_cast<std::size_t>(ID)];
    if (!chargeable(log(), "VehicleSelect: truck " + std::to_string(ID), price)) return;
    if (fresh_balance(*tMoney) < price) {
        show(Shop, true);
        return;
    }
    set_owned(save_store(engine()), keys::truck(ID));
    // SetMoney is given the change, not the new balance: a price of 500 goes in as -500.
    tMoney->SetMoney(-price);
    show(Lock, false);
    show(Buy, false);
    tMoney->UpdateDisplay();
}

void VehicleSelect::buyFromShop() {
    show(Loading, true);
    engine().load_scene("Shop");
}

void VehicleSelect::hoems() {
    engine().load_scene("giris");
}

void VehicleSelect::OpenCustomizeMenu() {
    if (!shown_owned()) return;
    show(mainMenu, false);
    show(customizeMenu, true);
    show(selectButtons, false);
}

void VehicleSelect::GoToCustomize(Ref<GameObject> target) {
    if (shown_owned()) show(target, false);
}

// With 4 trucks, a stored 9 becomes 3, and the store itself is not rewritten here. When
// nearest_index gives a negative result, the stored number is returned as it is, so callers must
// still test the range before indexing, as create_shown does.
int VehicleSelect::read_truck_id() {
    const int stored = save_store(engine()).get_int(keys::kTruckID);
    const int used =
        nearest_index(log(), keys::kTruckID, stored, vehicles.size(), "garage catalog");
    return used < 0 ? stored : used;
}

void VehicleSelect::create_shown() {
    if (!in_list(ID, vehicles.size())) return;
    const PrefabRef& model = vehicles[static_cast<std::size_t>(ID)];
    if (!model) {
        log().write("VehicleSelect: catalog entry " + std::to_string(ID) + " holds no truck");
        return;
    }
    // Without a `point`, the truck stands at the selector's own position and rotation.
    const Transform& at = point ? *point : transform();
    instantiate(engine(), model, at.position(), at.rotation());
}

void VehicleSelect::show_lock() {
    const bool owned = shown_owned();
    show(Lock, !owned);
    show(Buy, !owned);
}

// Values is a separate list whose length may differ from the catalog's. For a truck beyond its end
// the text is left alone, so it keeps showing what it showed before.
void VehicleSelect::show_price() {
    if (in_list(ID, Values.size()))
        set_text(vehiclePriceText, std::to_string(Values[static_cast<std::size_t>(ID)]) + " $");
    else
        log().write("VehicleSelect: truck " + std::to_string(ID) + " has no price in Values");
}

bool VehicleSelect::shown_owned() const {
    return is_owned(save_store(engine()), keys::truck(ID));
}

void VehicleSelect::reflect(TypeBuilder<VehicleSelect>& t) {
    t.field("vehicles", &VehicleSelect::vehicles)
        .field("point", &VehicleSelect::point)
        .field("Values", &VehicleSelect::Values)
        .not_negative()
        .field("Lock", &VehicleSelect::Lock)
        .field("Shop", &VehicleSelect::Shop)
        .field("Buy", &VehicleSelect::Buy)
        .field("ID", &VehicleSelect::ID)
        .field("vehiclePriceText", &VehicleSelect::vehiclePriceText)
        .field("Loading", &VehicleSelect::Loading)
        .field("tMoney", &VehicleSelect::tMoney)
        .field("modsec", &VehicleSelect::modsec)
        .field("mainMenu", &VehicleSelect::mainMenu)
        .field("customizeMenu", &VehicleSelect::customizeMenu)
        .field("selectButtons", &VehicleSelect::selectButtons)
        .op("NextCar", &VehicleSelect::NextCar)
        .op("PrevCar", &VehicleSelect::PrevCar)
        .op("SelectCar", &VehicleSelect::SelectCar)
        .op("BuyCar", &VehicleSelect::BuyCar)
        .op("buyFromShop", &VehicleSelect::buyFromShop)
        .op("hoems", &VehicleSelect::hoems)
        .op("OpenCustomizeMenu", &VehicleSelect::OpenCustomizeMenu)
        .op("GoToCustomize", &VehicleSelect::GoToCustomize);
}

}  // namespace hp
