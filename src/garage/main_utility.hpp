#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Writes the first-run defaults of the whole save when its object is created,
// toggles the exit panel with Escape, and offers small helpers for controls.
// The developer keys (H erases the save, E adds 14000 coins) work only with
// the "debugKeys" setting, since H is also the horn.
class MainUtility : public Behaviour {
  public:
    Ref<GameObject> Loading;
    Ref<GameObject> exitMenu;
    std::int32_t startingScore = 1400;

    void awake() override;
    void update() override;

    void Exit();
    void SetTrue(Ref<GameObject> target);
    void SetFalse(Ref<GameObject> target);
    void ToggleObject(Ref<GameObject> target);
    void LoadLevel(std::string name);
    void OpenURL(std::string val);

    static void reflect(TypeBuilder<MainUtility>& t);

  private:
    void write_first_run_defaults();
};

}  // namespace hp
