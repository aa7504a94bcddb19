/*
 * Runs the menu side of one part kind: it writes prices and lock signs, and turns a button press
 * into a fitted item or a shop offer. start() finds the shop that the other methods rely on, then
 * has UpdateLocks() set the signs. UpdateLocks() and select() both reach the catalog through
 * look_up_catalog(), which also remembers that catalog's truck for the next select(). Ownership
 * and the fitted item live in the save store, while a locked item is handed over through the
 * shop's offer fields.
 */
#include "garage/part_selection.hpp"

#include <algorithm>
#include <string>

#include "garage/garage_lookup.hpp"
#include "garage/t_shop.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/ownership.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void PartSelection::start() {
    tShop = engine().find_object_of_type<T_Shop>();
    if (!tShop) {
        log().write("part selection on " + game_object().path() + ": the scene has no T_Shop");
    } else {
        const T_Shop::PartLists& lists = tShop->lists(kind());
        // Stops at the shorter list: five prices with three labels write three labels.
        const std::size_t labelled = std::min(lists.price.size(), lists.priceTexts.size());
        for (std::size_t i = 0; i < labelled; ++i)
            set_text(lists.priceTexts[i], std::to_string(lists.price[i]));
    }
    // Runs even without a shop, because its look-up still records the truck that the first
    // select() tests against.
    UpdateLocks();
}

// A failed look-up leaves lookedUpCarID and lookedUp as the last successful one set them.
PartCatalog* PartSelection::look_up_catalog() {
    PartCatalog* catalog = look_up();
    if (catalog) {
        lookedUpCarID = catalog->carID;
        lookedUp = true;
    } else {
        log().write("part selection on " + game_object().path() +
                    ": no catalog of its kind in the scene");
    }
    return catalog;
}

void PartSelection::UpdateLocks() {
    PartCatalog* catalog = look_up_catalog();
    if (!tShop) return;
    const T_Shop::PartLists& lists = tShop->lists(kind());
    // Signs beyond the shorter list are left as they are.
    const std::size_t locks = std::min(lists.price.size(), lists.locks.size());
    SaveStore& store = save_store(engine());
    for (std::size_t i = 0; i < locks; ++i) {
        // Showing the sign first brings back one that was hidden for another truck; without a
        // catalog it simply stays on.
        show(lists.locks[i], true);
        if (catalog &&
            is_owned(store, keys::part_owned(catalog->carID, kind(), static_cast<int>(i))))
            show(lists.locks[i], false);
    }
}

void PartSelection::select(std::int32_t id) {
    SaveStore& store = save_store(engine());
    // Ownership is read for the truck of the previous look-up; with none, for
    // the one found now.
    const bool had_earlier = lookedUp;
    // Must be copied before look_up_catalog(), which overwrites the field with the truck found
    // now.
    const std::int32_t tested_car = lookedUpCarID;
    PartCatalog* catalog = look_up_catalog();
    if (!catalog) return;
    const int car = had_earlier ? tested_car : catalog->carID;
    const bool owned = is_owned(store, keys::part_owned(car, kind(), id));
    // Shown whether owned or not, which gives the preview; only the owned branch below stores the
    // choice.
    catalog->show_item(id);
    if (owned) {
        store.set_int(keys::part_selected(catalog->carID, kind()), id);
        // The window may still be open from a locked item pressed earlier.
        if (tShop) tShop->ShowWindow(false);
        return;
    }
    if (!tShop) {
        log().write("part selection on " + game_object().path() +
                    ": no shop to offer the locked item in");
        return;
    }
    // The whole offer is filled in before the window opens, since BuyItem() and the offer label
    // read these three fields.
    tShop->carID = catalog->carID;
    tShop->itemID = id;
    tShop->itemType = kind();
    tShop->ShowWindow(true);
}

template <class T>
void PartSelection::reflect_selection(TypeBuilder<T>& t) {
    t.template field<Ref<T_Shop>>("tShop", &PartSelection::tShop);
    t.template field<std::int32_t>("lookedUpCarID", &PartSelection::lookedUpCarID);
    t.template field<bool>("lookedUp", &PartSelection::lookedUp);
    // UpdateLocks is inherited, so &T::UpdateLocks points to a member of PartSelection; the cast
    // turns it into a pointer to a member of T.
    t.op("UpdateLocks", static_cast<void (T::*)()>(&T::UpdateLocks));
}

void T_RingSelection::reflect(TypeBuilder<T_RingSelection>& t) {
    t.field("rings", &T_RingSelection::rings);
    reflect_selection(t);
    t.op("SelectRing", &T_RingSelection::SelectRing);
}

void T_TekerSelection::reflect(TypeBuilder<T_TekerSelection>& t) {
    t.field("tekers", &T_TekerSelection::tekers);
    reflect_selection(t);
    // The registered name follows the method, which is SelectRing for this kind and for stickers
    // too.
    t.op("SelectRing", &T_TekerSelection::SelectRing);
}

void T_StickerSelection::reflect(TypeBuilder<T_StickerSelection>& t) {
    t.field("stiker", &T_StickerSelection::stiker);
    reflect_selection(t);
    t.op("SelectRing", &T_StickerSelection::SelectRing);
}

void T_HornSelection::reflect(TypeBuilder<T_HornSelection>& t) {
    t.field("horns", &T_HornSelection::horns);
    reflect_selection(t);
    t.op("SelectHorn", &T_HornSelection::SelectHorn);
}

void T_GuardSelection::reflect(TypeBuilder<T_GuardSelection>& t) {
    t.field("guards", &T_GuardSelection::guards);
    reflect_selection(t);
    t.op("SelectGuard", &T_GuardSelection::SelectGuard);
}

void T_RoofSelection::reflect(TypeBuilder<T_RoofSelection>& t) {
    t.field("roofs", &T_RoofSelection::roofs);
    reflect_selection(t);
    t.op("SelectRoof", &T_RoofSelection::SelectRoof);
}

void T_ExhaustSelection::reflect(TypeBuilder<T_ExhaustSelection>& t) {
    t.field("exhausts", &T_ExhaustSelection::exhausts);
    reflect_selection(t);
    t.op("SelectExhaust", &T_ExhaustSelection::SelectExhaust);
}

}  // namespace hp
