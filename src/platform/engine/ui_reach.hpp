#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/ui_pointer.hpp"
#include "platform/engine/ui_rect.hpp"

namespace hp {

class Engine;
class GameObject;
class Input;
class RectTransform;

// The rectangle a widget is laid out in: its own RectTransform, else its
// nearest parent's (a label or a lock picture stretched over its button).
// Null when neither it nor a parent has one.
const RectTransform* layout_of(const GameObject& object);

// The screen as the UI lays out on it (screen pixels, origin lower left).
Rect screen_area(const Engine& engine);

// Where a press at a control's centre goes: the centre of its own
// rectangle, what the pointer reaches there (see pointer_hit), and whether
// that is the control itself, with the centre on the screen.
struct Reach {
    Vec2 centre{};
    PointerHit hit;
    bool reached = false;
    // "Canvas/Dim (a blocker)", "Canvas/Other (a control)", "nothing (off the
    // screen)": what takes the press instead, for messages.
    std::string instead;
};
// A control without a RectTransform of its own is never reached.
Reach reach_of(const Engine& engine, const GameObject& control);

// The texts a player reads as a button's caption: the enabled, non-empty
// Texts on the button and on its active children, not those of a control
// among its children (a nested button has its own caption).
std::vector<std::string> captions_of(const GameObject& button);

// The active, enabled Buttons that carry that caption, in reading order (top
// to bottom, then left to right, by their centres).
std::vector<GameObject*> buttons_reading(const Engine& engine, std::string_view caption);
// Every active, enabled Button in reading order.
std::vector<GameObject*> buttons_in_reading_order(const Engine& engine);

// A press and release of the mouse at a point, as a player's click: both
// reach the pointer routing at the next frame, which clicks what they reach.
void click_at(Input& input, Vec2 point);

}  // namespace hp
