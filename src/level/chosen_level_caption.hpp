#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Text;

// The level dialog's title: while it is shown, `caption` names the level
// stored under "TruckLevelID", counting from 1 ("Level 3" for index 2).
class ChosenLevelCaption : public Behaviour {
  public:
    Ref<Text> caption;

    void update() override;

    static void reflect(TypeBuilder<ChosenLevelCaption>& t);
};

}  // namespace hp
