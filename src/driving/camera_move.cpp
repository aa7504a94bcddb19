/*
 * Places a camera on a sphere round its target from a yaw, a pitch and a distance. Begin takes the
 * starting angles and finds the target after a short delay. From then on late_update lets Zoom and
 * Drag change the three values, limits the pitch, and moves the camera to match. Nothing moves
 * until canDrag is set, which DragCamera::EnableDrag does.
 */
#include "driving/camera_move.hpp"

#include "driving/drive_math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {

constexpr double kFindTargetDelay = 0.3;  // seconds before the truck is looked up
constexpr float kDragScale = 0.02f;       // degrees per pixel per unit of speed
constexpr float kPinchScale = 0.1f;

bool moved(const Touch& t) {
    return t.phase == TouchPhase::Moved;
}

}  // namespace

void CameraMove::start() {
    start_sequence(Begin());
}

Sequence CameraMove::Begin() {
    const Vec3 angles = transform().euler_angles();
    // The fields are named after screen directions: x holds the yaw, which is the turn about the y
    // axis, and y holds the pitch.
    x = angles.y;
    y = angles.x;
    // Rotation is set by late_update, so a body on the camera must not let physics turn it as
    // well.
    if (auto* body = game_object().get_component<RigidBody>())
        body->constraints = body->constraints | RigidbodyConstraints::FreezeRotation;
    co_await wait_seconds(kFindTargetDelay);
    // In the garage the target set beforehand stays; elsewhere the object tagged "Player" replaces
    // it, if there is one.
    if (!isGarage)
        if (GameObject* player = engine().find_with_tag("Player")) target = player->transform();
    // Replaces the yaw read above, and any turn made during the delay; the pitch is kept.
    x = newXValue;
}

float CameraMove::ClampAngle(float angle, float min, float max) {
    // An angle of 370 becomes 10 and passes limits of 10..80, where clamping alone would give 80.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return drive_math::clamp(angle, min, max);
}

void CameraMove::late_update() {
    if (!canDrag || !target || !game_object().get_component<Camera>()) return;
    const Input& input = engine().service<Input>();
    Zoom(input);
    Drag(input);
    y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));

    const Quat rotation = Quat::euler(y, x, 0);
    // Steps back from the target by distance along the view direction, then raises the point by
    // yOffset. A positive pitch therefore puts the camera above the target, looking down.
    const Vec3 wanted = rotation * Vec3{0, 0, -distance} + target->position() + Vec3{0, yOffset, 0};
    Transform& self = transform();
    // cameraSpeed is a whole number, so the clamped factor is 0 or 1: the camera either stays put
    // or reaches the wanted point in this frame.
    self.set_position(lerp(self.position(), wanted, clamp01(static_cast<float>(cameraSpeed))));
    self.set_rotation(rotation);
}

void CameraMove::Zoom(const Input& input) {
    // The wheel scales the distance: a scroll of 0.1 at distance 1 gives 1.1. The clamp below also
    // limits what a pinch in Drag added on the frame before.
    distance += input.mouse_scroll_delta().y * distance;
    distance = drive_math::clamp(distance, minDistance, maxDistance);
}

void CameraMove::Drag(const Input& input) {
    const int count = input.touch_count();
    if (count == 1 && moved(input.touch(0))) {
        touch = input.touch(0);
        // At xSpeed 175, a drag of 10 pixels turns the camera 10 * 175 * 0.02 = 35 degrees.
        x += touch.deltaPosition.x * xSpeed * kDragScale;
        y -= touch.deltaPosition.y * ySpeed * kDragScale;
    }
    if (count >= 2 && (moved(input.touch(0)) || moved(input.touch(1)))) {
        const Touch& a = input.touch(0);
        const Touch& b = input.touch(1);
        curDist = (a.position - b.position).length();
        const float change =
            (a.deltaPosition - b.deltaPosition).length() * pinchSpeed * kPinchScale;
        // Fingers moving apart add to the distance and fingers closing take from it, judged
        // against the gap stored at the last pinch step.
        distance += curDist <= lastDist ? -change : change;
        lastDist = curDist;
    }
    if (count == 2) {
        x += input.get_axis("Mouse X") * xSpeed * kDragScale;
        y -= input.get_axis("Mouse Y") * ySpeed * kDragScale;
    }
}

void CameraMove::reflect(TypeBuilder<CameraMove>& t) {
    t.field("target", &CameraMove::target)
        .field("distance", &CameraMove::distance)
        .field("cameraSpeed", &CameraMove::cameraSpeed)
        .field("xSpeed", &CameraMove::xSpeed)
        .field("ySpeed", &CameraMove::ySpeed)
        .field("pinchSpeed", &CameraMove::pinchSpeed)
        .field("lastDist", &CameraMove::lastDist)
        .field("curDist", &CameraMove::curDist)
        .field("yMinLimit", &CameraMove::yMinLimit)
        .field("yMaxLimit", &CameraMove::yMaxLimit)
        .field("xLimMin", &CameraMove::xLimMin)
        .field("xLimMax", &CameraMove::xLimMax)
        .field("minDistance", &CameraMove::minDistance)
        .field("maxDistance", &CameraMove::maxDistance)
        .field("x", &CameraMove::x)
        .field("y", &CameraMove::y)
        .property<Vec2>(
            "touch", [](const CameraMove& c) { return c.touch.position; },
            [](CameraMove& c, Vec2 p) { c.touch.position = p; })
        .field("canDrag", &CameraMove::canDrag)
        .field("isGarage", &CameraMove::isGarage)
        .field("newXValue", &CameraMove::newXValue)
        .field("yOffset", &CameraMove::yOffset);
}

}  // namespace hp
