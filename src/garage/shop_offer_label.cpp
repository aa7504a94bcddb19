/*
 * Writes the name and price of the part on offer into the buy window's texts. Both on_enable() and
 * update() lead to refresh(), which reads the shop's item and type anew each time, so no copy of
 * the offer can go stale. The type picks the name list, and an item without an entry gets a
 * fallback text.
 */
#include "garage/shop_offer_label.hpp"

#include <cstddef>

#include "garage/t_shop.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {

// The entry at `index`, or a fallback for an index outside the list.
template <class T>
T entry(const std::vector<T>& list, std::int32_t index, T fallback) {
    // The negative test comes before the cast to an unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

void ShopOfferLabel::on_enable() {
    refresh();
}

void ShopOfferLabel::update() {
    refresh();
}

const std::vector<std::string>& ShopOfferLabel::names(ItemType type) const {
    switch (type) {
        case ItemType::Horn:
            return hornNames;
        case ItemType::Guard:
            return guardNames;
        case ItemType::Roof:
            return roofNames;
        case ItemType::Exhaust:
            return exhaustNames;
        case ItemType::Teker:
            return tekerNames;
        case ItemType::Sticker:
            return stickerNames;
        // Ring leaves the switch and shares the last return with any value outside the
        // enumerators, so there is a list to return in every case.
        case ItemType::Ring:
            break;
    }
    return ringNames;
}

void ShopOfferLabel::refresh() {
    if (!shop) return;
    const ItemType type = shop->itemType;
    const std::int32_t item = shop->itemID;
    // The enum's number is the index, so reordering ItemType would mismatch the names set in
    // kindNames.
    const std::string kind = entry(kindNames, static_cast<std::int32_t>(type), std::string());
    // The fallback counts from 1: item 4 without a name reads "item 5". Widening before the
    // addition keeps the largest 32-bit id from overflowing.
    const std::string name =
        entry(names(type), item, "item " + std::to_string(static_cast<long long>(item) + 1));
    if (itemText) itemText->text = kind.empty() ? name : kind + ": " + name;
    if (priceText) {
        const auto& prices = shop->lists(type).price;
        // An item without a price clears the text, so the previous item's price does not stay on
        // screen.
        const bool known = item >= 0 && static_cast<std::size_t>(item) < prices.size();
        priceText->text =
            known ? std::to_string(prices[static_cast<std::size_t>(item)]) + " coins" : "";
    }
}

void ShopOfferLabel::reflect(TypeBuilder<ShopOfferLabel>& t) {
    t.field("shop", &ShopOfferLabel::shop)
        .field("itemText", &ShopOfferLabel::itemText)
        .field("priceText", &ShopOfferLabel::priceText)
        .field("kindNames", &ShopOfferLabel::kindNames)
        .field("ringNames", &ShopOfferLabel::ringNames)
        .field("hornNames", &ShopOfferLabel::hornNames)
        .field("guardNames", &ShopOfferLabel::guardNames)
        .field("roofNames", &ShopOfferLabel::roofNames)
        .field("exhaustNames", &ShopOfferLabel::exhaustNames)
        .field("tekerNames", &ShopOfferLabel::tekerNames)
        .field("stickerNames", &ShopOfferLabel::stickerNames);
}

}  // namespace hp
