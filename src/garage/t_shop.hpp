#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "state/item_type.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;
class T_Money;
class Text;

// The garage's one buy window for parts. A catalog selection puts a locked
// item on offer (`carID`, `itemID`, `itemType`) and opens the window; the buy
// control charges the wallet and records the item as owned and selected.
// Prices, lock signs and price labels belong to the menu and are shared by
// every truck.
class T_Shop : public Behaviour {
  public:
    Ref<GameObject> shopWindow;
    std::int32_t carID = 0;
    std::int32_t itemID = 0;
    ItemType itemType = ItemType::Ring;
    std::vector<std::int32_t> hornPrice;
    std::vector<Ref<GameObject>> hornLocks;
    std::vector<Ref<Text>> hornPriceTexts;
    Ref<AudioSource> boxSound;
    std::vector<std::int32_t> ringPrice;
    std::vector<Ref<GameObject>> ringLocks;
    std::vector<Ref<Text>> ringPriceTexts;
    std::vector<std::int32_t> guardPrice;
    std::vector<Ref<GameObject>> guardLocks;
    std::vector<Ref<Text>> guardPriceTexts;
    std::vector<std::int32_t> roofPrice;
    std::vector<Ref<GameObject>> roofLocks;
    std::vector<Ref<Text>> roofPriceTexts;
    std::vector<std::int32_t> exhaustPrice;
    std::vector<Ref<GameObject>> exhaustLocks;
    std::vector<Ref<Text>> exhaustPriceTexts;
    std::vector<std::int32_t> tekerPrice;
    std::vector<Ref<GameObject>> tekerLocks;
    std::vector<Ref<Text>> tekerPriceTexts;
    std::vector<std::int32_t> stickerPrice;
    std::vector<Ref<GameObject>> stickerLocks;
    std::vector<Ref<Text>> stickerPriceTexts;
    Ref<T_Money> tMoney;

    // The price, lock and label lists of one kind of part.
    struct Lists {
        std::vector<std::int32_t>& price;
        std::vector<Ref<GameObject>>& locks;
        std::vector<Ref<Text>>& priceTexts;
    };
    Lists lists(ItemType type);

    void awake() override;

    void ShowWindow(bool state);
    // Buys the item on offer: a balance equal to the price is enough.
    void BuyItem();

    static void reflect(TypeBuilder<T_Shop>& t);
};

}  // namespace hp
