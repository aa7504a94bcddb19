#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The main menu's quit control and its two links to the app store.
class giris : public Behaviour {
  public:
    // Asks the platform to quit; nothing is saved or flushed first.
    void exitt();
    // Opens the developer's page on the app store.
    void more();
    // Opens this game's page on the app store, where the player can rate it.
    void rate();

    static void reflect(TypeBuilder<giris>& t);
};

}  // namespace hp
