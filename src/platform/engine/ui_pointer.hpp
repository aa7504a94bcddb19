#pragma once

#include <span>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

class Engine;
class GameObject;

// A pointer change as a driver reported it (Input keeps them in order).
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int id = 0;  // finger; the mouse is 0
    Vec2 position{};
};

// The topmost widget at a screen point: the last object in creation order,
// among active objects with an enabled RectTransform, whose rect contains the
// point. Null when there is none.
GameObject* widget_at(const Engine& engine, Vec2 point);

// What a pointer at a screen point reaches. Objects are walked topmost first
// (as widget_at): a control (an enabled Button, EventTrigger, Slider or
// InputField on an active object) takes the pointer; any other widget inside
// a control (its caption, its icon) counts as that control, the nearest one
// among its parents. Outside a control, an enabled Image with
// `raycastTarget` is a blocker: it stops the pointer and nothing reacts.
// Everything else (labels, decorative images, bare panels) is see-through:
// the pointer goes on to what is under it.
struct PointerHit {
    GameObject* control = nullptr;  // the object that takes the pointer
    GameObject* blocker = nullptr;  // the blocker that stopped it
};
PointerHit pointer_hit(const Engine& engine, Vec2 point);

// Whether the object holds a control that takes pointers (see pointer_hit).
bool takes_pointer(const GameObject& object);
// Whether the object holds an enabled Image with `raycastTarget` (a blocker
// where no control among its parents takes the pointer first).
bool blocks_pointer(const GameObject& object);
// Whether an active object's own rectangle contains the point.
bool widget_contains(const GameObject& object, Vec2 point);

// Routes pointer events to widgets. A press goes to the control that
// pointer_hit finds under it; that object then gets the drags and the release
// of the same pointer, wherever they happen. A Button whose press is released
// where it is reached again is clicked. Objects destroyed or deactivated
// meanwhile get nothing.
class PointerRouter {
  public:
    void deliver(Engine& engine, std::span<const PointerEvent> events);
    // The object holding the press of that pointer (null when none).
    GameObject* pressed(int id) const;
    // Whether some pointer's press is held by that object.
    bool holds(const GameObject& object) const;

  private:
    struct Press {
        int id = 0;
        Ref<GameObject> target;
        Vec2 last{};
    };
    Press* find(int id);
    void down(Engine& engine, const PointerEvent& e);
    void move(const PointerEvent& e);
    void up(Engine& engine, const PointerEvent& e);

    std::vector<Press> presses_;
};

}  // namespace hp
