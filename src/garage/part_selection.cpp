#include "garage/part_selection.hpp"

#include <algorithm>
#include <string>

#include "garage/garage_lookup.hpp"
#include "garage/t_shop.hpp"
#include "platform/engine/ui_widgets.hpp"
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
        const std::size_t labelled = std::min(lists.price.size(), lists.priceTexts.size());
        for (std::size_t i = 0; i < labelled; ++i)
            set_text(lists.priceTexts[i], std::to_string(lists.price[i]));
    }
    UpdateLocks();
}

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
    const std::size_t locks = std::min(lists.price.size(), lists.locks.size());
    SaveStore& store = save_store(engine());
    for (std::size_t i = 0; i < locks; ++i) {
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
    const std::int32_t tested_car = lookedUpCarID;
    PartCatalog* catalog = look_up_catalog();
    if (!catalog) return;
    const int car = had_earlier ? tested_car : catalog->carID;
    const bool owned = is_owned(store, keys::part_owned(car, kind(), id));
    catalog->show_item(id);
    if (owned) {
        store.set_int(keys::part_selected(catalog->carID, kind()), id);
        if (tShop) tShop->ShowWindow(false);
        return;
    }
    if (!tShop) {
        log().write("part selection on " + game_object().path() +
                    ": no shop to offer the locked item in");
        return;
    }
    tShop->carID = catalog->carID;
    tShop->itemID = id;
    tShop->itemType = kind();
    tShop->ShowWindow(true);
}

}  // namespace hp
