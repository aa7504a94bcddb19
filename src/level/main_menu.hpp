#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Menu controls: load a scene behind the loading panel, or quit.
class MainMenu : public Behaviour {
  public:
    Ref<GameObject> Loading;

    void LoadLevel(std::string name);
    void Exit();

    static void reflect(TypeBuilder<MainMenu>& t);
};

}  // namespace hp
