#pragma once

#include "menus/menu_control.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The menu control of the game's first scene: its advertisement switch is
// saved under "kontrol", apart from the menu control's, and switched off it
// also hides a second group, `reklamlariki` (switched on, that group is left
// as the scene set it).
class kontrolilk : public MenuControl {
  public:
    Ref<GameObject> reklamlariki;

    static void reflect(TypeBuilder<kontrolilk>& t);

  protected:
    std::string_view ad_key() const override;
    void hide_ads() override;
};

}  // namespace hp
