#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace hp {
class Button;
class Engine;
}  // namespace hp

namespace hp::autopilot {

// Presses the game's own buttons the way a player would, found by what they
// are bound to call ("LevelSelect.SelectLevel(3)"), as the scene describes
// its bound calls.
class MenuWalker {
  public:
    explicit MenuWalker(Engine& engine) : engine_(engine) {}

    // Presses a clickable button one of whose calls contains `call`. When such
    // a button is there but hidden or not clickable, first presses the
    // screen's other harmless buttons, one at a time, until it can be pressed
    // (a player opening the panel it is on). Returns the pressed call's
    // description.
    std::optional<std::string> press(std::string_view call);
    // Clicks a button one of whose calls contains `call` if it can be clicked
    // now, and runs no frames (for a screen shown over play).
    bool click_visible(std::string_view call);
    // Presses a clickable button that loads a scene (`MainMenu.LoadLevel`)
    // other than this one and those named in `avoid`; false when there is none.
    bool press_scene_load(std::initializer_list<std::string_view> avoid);
    // Runs frames until no scene load is pending and `frames` have passed.
    void settle(int frames = 10);

  private:
    Button* find(std::string_view call, bool clickable_only) const;
    Engine& engine_;
};

}  // namespace hp::autopilot
