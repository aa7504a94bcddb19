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

T_Shop::Lists T_Shop::lists(ItemType type) {
    switch (type) {
        case ItemType::Horn:
            return {hornPrice, hornLocks, hornPriceTexts};
        case ItemType::Guard:
            return {guardPrice, guardLocks, guardPriceTexts};
        case ItemType::Roof:
            return {roofPrice, roofLocks, roofPriceTexts};
        case ItemType::Exhaust:
            return {exhaustPrice, exhaustLocks, exhaustPriceTexts};
        case ItemType::Teker:
            return {tekerPrice, tekerLocks, tekerPriceTexts};
        case ItemType::Sticker:
            return {stickerPrice, stickerLocks, stickerPriceTexts};
        case ItemType::Ring:
            break;
    }
    return {ringPrice, ringLocks, ringPriceTexts};
}

void T_Shop::awake() {
    look_up_wallet(tMoney, *this, "T_Shop");
}

void T_Shop::ShowWindow(bool state) {
    show(shopWindow, state);
}

void T_Shop::BuyItem() {
    Lists offer = lists(itemType);
    const std::string item =
        "T_Shop: item " + std::to_string(itemID) + " of " +
        std::string(enum_info<ItemType>().name_of(static_cast<long long>(itemType)).value_or("?"));
    if (!in_list(itemID, offer.price.size())) {
        log().write(item + " has no price; nothing bought");
    } else if (!tMoney) {
        log().write("T_Shop: no wallet; nothing bought");
    } else if (const std::int32_t price = offer.price[static_cast<std::size_t>(itemID)];
               chargeable(log(), item, price)) {
        if (fresh_balance(*tMoney) < price) {
            tMoney->PlayAudio(1);
            show(tMoney->showOfferWindow, true);
        } else {
            tMoney->SetMoney(-price);
            SaveStore& store = save_store(engine());
            set_owned(store, keys::part_owned(carID, itemType, itemID));
            store.set_int(keys::part_selected(carID, itemType), itemID);
            if (in_list(itemID, offer.locks.size()))
                show(offer.locks[static_cast<std::size_t>(itemID)], false);
            tMoney->PlayAudio(0);
            if (boxSound) boxSound->Play();
        }
    }
    show(shopWindow, false);
}

void T_Shop::reflect(TypeBuilder<T_Shop>& t) {
    t.field("shopWindow", &T_Shop::shopWindow)
        .field("carID", &T_Shop::carID)
        .field("itemID", &T_Shop::itemID)
        .field("itemType", &T_Shop::itemType)
        .field("hornPrice", &T_Shop::hornPrice)
        .not_negative()
        .field("hornLocks", &T_Shop::hornLocks)
        .field("hornPriceTexts", &T_Shop::hornPriceTexts)
        .field("boxSound", &T_Shop::boxSound)
        .field("ringPrice", &T_Shop::ringPrice)
        .not_negative()
        .field("ringLocks", &T_Shop::ringLocks)
        .field("ringPriceTexts", &T_Shop::ringPriceTexts)
        .field("guardPrice", &T_Shop::guardPrice)
        .not_negative()
        .field("guardLocks", &T_Shop::guardLocks)
        .field("guardPriceTexts", &T_Shop::guardPriceTexts)
        .field("roofPrice", &T_Shop::roofPrice)
        .not_negative()
        .field("roofLocks", &T_Shop::roofLocks)
        .field("roofPriceTexts", &T_Shop::roofPriceTexts)
        .field("exhaustPrice", &T_Shop::exhaustPrice)
        .not_negative()
        .field("exhaustLocks", &T_Shop::exhaustLocks)
        .field("exhaustPriceTexts", &T_Shop::exhaustPriceTexts)
        .field("tekerPrice", &T_Shop::tekerPrice)
        .not_negative()
        .field("tekerLocks", &T_Shop::tekerLocks)
        .field("tekerPriceTexts", &T_Shop::tekerPriceTexts)
        .field("stickerPrice", &T_Shop::stickerPrice)
        .not_negative()
        .field("stickerLocks", &T_Shop::stickerLocks)
        .field("stickerPriceTexts", &T_Shop::stickerPriceTexts)
        .field("tMoney", &T_Shop::tMoney)
        .op("ShowWindow", &T_Shop::ShowWindow)
        .op("BuyItem", &T_Shop::BuyItem);
}

}  // namespace hp
