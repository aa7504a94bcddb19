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

// Presses the game's own buttons the way a player would: a click (a mouse
// press and release) at the centre of the button, through the pointer
// routing, so that it presses only what a player's click there reaches (not
// a button under a dialog's backdrop or under another control). Buttons are
// found by what they are bound to call ("LevelSelect.SelectLevel(3)"), as
// the scene describes its bound calls, or by their caption.
class MenuWalker {
  public:
    explicit MenuWalker(Engine& engine) : engine_(engine) {}

    // Presses a button one of whose calls contains `call` and which a click
    // reaches. When such a button is there but hidden, covered or not
    // clickable, first presses the screen's other harmless buttons that a
    // click reaches, one at a time, until it can be pressed (a player opening
    // the panel it is on, or closing the prompt over it). Returns the pressed
    // call's description.
    std::optional<std::string> press(std::string_view call);
    // Presses the one button that reads `caption` and a click reaches (the
    // first in reading order when there are several); false when none.
    bool press_caption(std::string_view caption);
    // Clicks a button one of whose calls contains `call` if a click reaches
    // it now; the click lands in the next frame, and no frame runs here (for
    // a screen shown over play, clicked between frames).
    bool click_visible(std::string_view call);
    // Presses a button that loads a scene (`MainMenu.LoadLevel`) other than
    // this one and those named in `avoid`; false when there is none.
    bool press_scene_load(std::initializer_list<std::string_view> avoid);
    // Runs frames until no scene load is pending and `frames` have passed.
    void settle(int frames = 10);
    // Closes a full-screen advertisement (an interstitial) that shows over
    // the game, with its Close as a player would, and lets the close land;
    // false when none shows. `press` and `press_caption` do this first.
    bool close_advertisement();

  private:
    Button* find(std::string_view call, bool reachable_only) const;
    bool reachable(const Button& button) const;
    // The click at the button's centre, then two frames so that it lands
    // and what it opens shows.
    void click_and_settle(const Button& button);
    void click(const Button& button);
    Engine& engine_;
};

}  // namespace hp::autopilot
