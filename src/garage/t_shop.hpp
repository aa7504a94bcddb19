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
    // One kind of part's prices, lock signs and price labels, by item index.
    struct PartLists {
        std::vector<std::int32_t> price;
        std::vector<Ref<GameObject>> locks;
        std::vector<Ref<Text>> priceTexts;
    };
    // Registered as "hornPrice", "hornLocks", "hornPriceTexts" and so on.
    PartLists horn;
    Ref<AudioSource> boxSound;
    PartLists ring, guard, roof, exhaust, teker, sticker;
    Ref<T_Money> tMoney;

    PartLists& lists(ItemType type);

    void awake() override;

    void ShowWindow(bool state);
    // Buys the item on offer: a balance equal to the price is enough.
    void BuyItem();

    static void reflect(TypeBuilder<T_Shop>& t);
};

}  // namespace hp
