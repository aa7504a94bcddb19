#pragma once

#include "menus/menu_control.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The menu control: its advertisement switch is saved under "ads", and it
// can also unlock every modification of truck 0.
class kontrol : public MenuControl {
  public:
    void tummodifyeac();

    static void reflect(TypeBuilder<kontrol>& t);

  protected:
    std::string_view ad_key() const override;
};

}  // namespace hp
