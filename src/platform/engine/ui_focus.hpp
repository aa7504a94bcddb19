#pragma once

#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp {

class Engine;
class Input;

// Which on-screen button a pad (or any menu-action control) works on. The
// candidates are the buttons that can be clicked now and have a screen rect;
// a direction moves the focus to the nearest candidate that way (within 45
// degrees of it), Confirm
// clicks the focused one. When buttons appear that were not there the frame
// before (a panel was shown, a pad was connected), the first button of the
// panel on top takes the focus: the parent of the newest of them, as later
// objects draw over earlier ones. The focus is kept only while a pad is connected, so without one
// (a headless run, a keyboard-and-mouse player) nothing here happens.
class MenuFocus {
  public:
    // At step 2, after the pointer events: follows new panels, then moves or
    // clicks by the menu actions that went down this frame.
    void update(Engine& engine, const Input& input);
    // The focused button (null when none).
    Button* focused() const { return focused_.get(); }

    // The candidate nearest `from` in the direction `dir` (a unit vector);
    // null when none lies that way.
    static Button* nearest(const std::vector<Button*>& candidates, const Button& from, Vec2 dir);
    static std::vector<Button*> candidates(const Engine& engine);

  private:
    Ref<Button> focused_;
    std::vector<Ref<Button>> last_;  // last frame's candidates
    bool engaged_ = false;
};

}  // namespace hp
