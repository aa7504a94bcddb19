#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/service.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// A request, kept by the engine between two scenes, that the main menu open
// on its level select. Not in the save store: progress is not touched, and a
// later start opens on the main panel as always.
struct LevelSelectRequest final : Service {
    bool pending = false;
};

// The way from a level back to the level select. `Open` (bound to a control
// of the level) asks for the level select and loads the main menu "giris".
// In the main menu, with `levelSelect` and `mainPanel` set, it answers the
// request when it wakes: the level select shows and the main panel goes.
class LevelSelectReturn : public Behaviour {
  public:
    Ref<GameObject> levelSelect;
    Ref<GameObject> mainPanel;

    void awake() override;
    void Open();

    static void reflect(TypeBuilder<LevelSelectReturn>& t);
};

}  // namespace hp
