#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Button;
class ParkingManager;
class PauseMen;
class Text;

// Joins a level's shell to the truck its spawner places at run time, which
// no reference in the level's files can name. On the spawner, after its
// `VehicleLoader`: once the truck (tagged "Player") stands in the scene, the
// judge's `Controller` becomes the truck's on-screen controls, so a win or a
// collision failure hides them; the truck's own pause menu (beside its
// driving input) takes the shell's pause panel, fade and loading text; and
// the shell's pause controls call that pause menu. The truck's controls are
// created after every panel, so they would be drawn over the panels' dim and
// take presses there: while the win, the failure or the pause panel shows,
// they stay hidden (also after a time-out, which leaves the judge's
// `Controller` shown), and when the panel closes again (resumed, or more time)
// they come back while the truck is driven by touch. While the win or the
// failure panel shows, the pause menu is switched off, so neither Escape nor
// leaving the window pauses over it. `exitScene`, when set, is the scene the
// pause panel's exit loads instead of the truck's own (its garage), as the
// free-drive ground goes back to the main menu.
class TruckLink : public Behaviour {
  public:
    Ref<ParkingManager> manager;
    Ref<GameObject> pauseMenu;
    Ref<GameObject> startFade;
    Ref<Text> loadingText;
    Ref<Button> pauseButton, resumeButton, retryButton, exitButton;
    std::string exitScene;

    void awake() override;
    void update() override;

    static void reflect(TypeBuilder<TruckLink>& t);

  private:
    bool link();
    void bind(const Ref<Button>& control, void (PauseMen::*op)());

    Ref<PauseMen> pause_;
    Ref<GameObject> finishMenu_, failedMenu_;
    bool covered_ = false;
};

}  // namespace hp
