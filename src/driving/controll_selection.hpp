#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The menu on which the player picks a control scheme. The choice is kept
// under "Controll" and, so that the next level's input uses it, under
// "ControlType" as well.
class ControllSelection : public Behaviour {
  public:
    void SelectControl(int id);
    void SetFalse(GameObject* target);

    static void reflect(TypeBuilder<ControllSelection>& t);
};

}  // namespace hp
