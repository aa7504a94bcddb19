#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "state/item_type.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class T_Shop;
class Text;

// The parts shop's buy window says what is on offer: the kind and name of
// the shop's item ("Rims: Chrome") and its price ("300 coins"), from the
// shop's offer and price lists, refreshed whenever the window shows and every
// frame while it does.
class ShopOfferLabel : public Behaviour {
  public:
    Ref<T_Shop> shop;
    Ref<Text> itemText;
    Ref<Text> priceText;
    // The kinds' names in ItemType order, and each kind's item names by index.
    std::vector<std::string> kindNames;
    std::vector<std::string> ringNames, hornNames, guardNames, roofNames, exhaustNames, tekerNames,
        stickerNames;

    void on_enable() override;
    void update() override;

    static void reflect(TypeBuilder<ShopOfferLabel>& t);

  private:
    void refresh();
    const std::vector<std::string>& names(ItemType type) const;
};

}  // namespace hp
