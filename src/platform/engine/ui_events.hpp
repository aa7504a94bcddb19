#pragma once

#include "platform/engine/calls.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/math.hpp"

namespace hp {

class GameObject;

// Pointer handlers of a widget. Scenes bind calls to the press and the
// release; behaviours subscribe in code (tie the subscription to the
// behaviour so that it ends with it):
//   trigger.drag.subscribe(*this, [this](Vec2 pos, Vec2 delta) { ... });
// Only an enabled trigger on an active object is told.
//
// A drag area (`dragArea`) is a surface for drags laid under other controls,
// such as the strip of screen that turns an orbit camera: the controls drawn
// over it take their presses first, and the layout check lets them overlap
// it (see ui_check.hpp). The pointer routing treats it as any trigger.
class EventTrigger final : public Component {
  public:
    CallList<> onPointerDown;
    CallList<> onPointerUp;
    bool dragArea = false;

    Event<Vec2> pointer_down;  // position
    Event<Vec2, Vec2> drag;    // position, movement since the last one
    Event<Vec2> pointer_up;    // position

    // The object's trigger, added when it has none.
    static EventTrigger& on(GameObject& object);

    // Called by the pointer routing.
    void notify_down(Vec2 position);
    void notify_drag(Vec2 position, Vec2 delta);
    void notify_up(Vec2 position);
};

}  // namespace hp
