/*
 * Sells the single part on offer and hands out the price, lock and label lists by part kind.
 * awake() looks up the wallet that BuyItem() charges. carID, itemID and itemType must be set
 * before the window opens, as PartSelection::select() does, because BuyItem() takes its item from
 * them alone. A purchase charges the wallet first, then records the item in the save store.
 */
#include "garage/t_shop.hpp"

#include <string>

#include "garage/garage_lookup.hpp"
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

T_Shop::PartLists& T_Shop::lists(ItemType type) {
    switch (type) {
        case ItemType::Horn:
            return horn;
        case ItemType::Guard:
            return guard;
        case ItemType::Roof:
            return roof;
        case ItemType::Exhaust:
            return exhaust;
        case ItemType::Teker:
            return teker;
        case ItemType::Sticker:
            return sticker;
        // Ring and any value outside the enumerators end at the ring lists.
        case ItemType::Ring:
            break;
    }
    return ring;
}

void T_Shop::awake() {
    look_up_wallet(tMoney, *this, "T_Shop");
}

void T_Shop::ShowWindow(bool state) {
    show(shopWindow, state);
}

void T_Shop::BuyItem() {
    const PartLists& offer = lists(itemType);
    const std::string item =
        "T_Shop: item " + std::to_string(itemID) + " of " +
        std::string(enum_info<ItemType>().name_of(static_cast<long long>(itemType)).value_or("?"));
    // The tests form one chain, so a refusal at any step still reaches the line that closes the
    // window. The index is checked before the last condition reads the price.
    if (!in_list(itemID, offer.price.size())) {
        log().write(item + " has no price; nothing bought");
    } else if (!tMoney) {
        log().write("T_Shop: no wallet; nothing bought");
    } else if (const std::int32_t price = offer.price[static_cast<std::size_t>(itemID)];
               chargeable(log(), item, price)) {
        // With a price of 300, a balance of 300 buys and 299 opens the wallet's offer window
        // instead.
        if (fresh_balance(*tMoney) < price) {
            tMoney->PlayAudio(1);
            show(tMoney->showOfferWindow, true);
        } else {
            // SetMoney takes the change and not the new balance, so a price of 300 is passed as
            // -300.
            tMoney->SetMoney(-price);
            SaveStore& store = save_store(engine());
            set_owned(store, keys::part_owned(carID, itemType, itemID));
            store.set_int(keys::part_selected(carID, itemType), itemID);
            // The lock list may be shorter than the price list; the purchase then stands and there
            // is no sign to hide.
            if (in_list(itemID, offer.locks.size()))
                show(offer.locks[static_cast<std::size_t>(itemID)], false);
            tMoney->PlayAudio(0);
            if (boxSound) boxSound->Play();
        }
    }
    show(shopWindow, false);
}

namespace {

// One kind of part's three lists under the names the scenes use: "<kind>Price"
// (bounded: no price below 0), "<kind>Locks" and "<kind>PriceTexts".
void reflect_part_lists(TypeBuilder<T_Shop>& t, const std::string& kind,
                        T_Shop::PartLists T_Shop::*lists) {
    // The first member pointer picks the kind and the second the list inside it, so one helper
    // serves all the kinds. not_negative() belongs to the price field just before it.
    t.field(kind + "Price", lists, &T_Shop::PartLists::price)
        .not_negative()
        .field(kind + "Locks", lists, &T_Shop::PartLists::locks)
        .field(kind + "PriceTexts", lists, &T_Shop::PartLists::priceTexts);
}

}  // namespace

void T_Shop::reflect(TypeBuilder<T_Shop>& t) {
    t.field("shopWindow", &T_Shop::shopWindow)
        .field("carID", &T_Shop::carID)
        .field("itemID", &T_Shop::itemID)
        .field("itemType", &T_Shop::itemType);
    reflect_part_lists(t, "horn", &T_Shop::horn);
    // Registration follows the order in which the class declares its fields, which puts boxSound
    // between the horn and ring lists.
    t.field("boxSound", &T_Shop::boxSound);
    reflect_part_lists(t, "ring", &T_Shop::ring);
    reflect_part_lists(t, "guard", &T_Shop::guard);
    reflect_part_lists(t, "roof", &T_Shop::roof);
    reflect_part_lists(t, "exhaust", &T_Shop::exhaust);
    reflect_part_lists(t, "teker", &T_Shop::teker);
    reflect_part_lists(t, "sticker", &T_Shop::sticker);
    t.field("tMoney", &T_Shop::tMoney)
        .op("ShowWindow", &T_Shop::ShowWindow)
        .op("BuyItem", &T_Shop::BuyItem);
}

}  // namespace hp
