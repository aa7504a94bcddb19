/*
 * Turns finger movement round the centre of a UI image into a steering angle. start() hooks the
 * press, drag and release events to this component and stores the image's centre; each drag then
 * adds the change in touch angle since the last event. update() unwinds the wheel while it is not
 * held and draws the current angle on the image. Without a UI_Element no touches arrive.
 */
#include "driving/steering_wheel.hpp"

#include <cmath>

#include "driving/drive_math.hpp"
#include "platform/engine/ui_events.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {

// The angle between the screen's up direction and the touch, seen from the centre.
float touch_angle(Vec2 centre, Vec2 position) {
    return drive_math::angle(Vec2{0, 1}, position - centre);
}

}  // namespace

void SteeringWheel::start() {
    if (!UI_Element) return;
    GameObject& widget = UI_Element->game_object();
    rectT = widget.get_component<RectTransform>();
    EventTrigger& trigger = EventTrigger::on(widget);
    trigger.pointer_down.subscribe(*this, [this](Vec2 p) { PressEvent(p); });
    trigger.drag.subscribe(*this, [this](Vec2 p, Vec2) { DragEvent(p); });
    trigger.pointer_up.subscribe(*this, [this](Vec2 p) { ReleaseEvent(p); });
    // The centre is measured once, here, so touches are judged against where the image stood at
    // start.
    if (rectT) centerPoint = screen_rect(*rectT).center();
}

void SteeringWheel::update() {
    if (!wheelBeingHeld && !drive_math::approximately(wheelAngle, 0)) {
        // A step larger than what is left goes straight to 0, so the wheel cannot swing past the
        // middle: with a step of 4 degrees, 3 becomes 0 and not -1.
        const float step = wheelReleasedSpeed * delta_time();
        if (std::fabs(step) > std::fabs(wheelAngle))
            wheelAngle = 0;
        else if (wheelAngle > 0)
            wheelAngle -= step;
        else
            wheelAngle += step;
    }
    if (UI_Element) UI_Element->transform().set_local_euler_angles({0, 0, -wheelAngle});
}

float SteeringWheel::GetClampedValue() const {
    return wheelAngle / maximumSteeringAngle;
}

void SteeringWheel::PressEvent(Vec2 position) {
    wheelBeingHeld = true;
    // Only the reference angle is set, so the wheel does not jump to the finger when it is
    // touched.
    wheelPrevAngle = touch_angle(centerPoint, position);
}

void SteeringWheel::DragEvent(Vec2 position) {
    const float a = touch_angle(centerPoint, position);
    if ((position - centerPoint).length() > kDeadCentre) {
        // The touch angle grows downwards from the top on both sides, so the side decides the
        // sign. On the right, going from 30 to 50 degrees adds 20; on the left, going from 50 to
        // 30 is also clockwise and adds 20.
        if (position.x > centerPoint.x)
            wheelAngle += a - wheelPrevAngle;
        else
            wheelAngle -= a - wheelPrevAngle;
    }
    wheelAngle = drive_math::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    // Updated inside the dead centre as well, so that a finger leaving it does not add the whole
    // angle it crossed there.
    wheelPrevAngle = a;
}

void SteeringWheel::ReleaseEvent(Vec2 position) {
    // The last bit of movement counts before the hold ends and update() begins the return.
    DragEvent(position);
    wheelBeingHeld = false;
}

void SteeringWheel::reflect(TypeBuilder<SteeringWheel>& t) {
    t.field("UI_Element", &SteeringWheel::UI_Element)
        .field("rectT", &SteeringWheel::rectT)
        .field("centerPoint", &SteeringWheel::centerPoint)
        .field("maximumSteeringAngle", &SteeringWheel::maximumSteeringAngle)
        .field("wheelReleasedSpeed", &SteeringWheel::wheelReleasedSpeed)
        .field("wheelAngle", &SteeringWheel::wheelAngle)
        .field("wheelPrevAngle", &SteeringWheel::wheelPrevAngle)
        .field("wheelBeingHeld", &SteeringWheel::wheelBeingHeld)
        // Readings for controls that show the wheel; a bound call drops the value.
        .op("GetAngle", 0, [](SteeringWheel& w, std::span<const Value>) { (void)w.GetAngle(); })
        .op("GetClampedValue", 0,
            [](SteeringWheel& w, std::span<const Value>) { (void)w.GetClampedValue(); });
}

}  // namespace hp
