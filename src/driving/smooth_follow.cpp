/*
 * Places a chase camera behind the player's truck after each frame's updates, and does some
 * one-time work when its scene begins. start() launches Begin(), which finds the truck, sets the
 * near view, applies the stored resolution and then decides from the saved "Loaded" marker whether
 * to load the scene again. late_update() does nothing until both target and CarRigidBody are set,
 * then eases yaw and height from the camera's current pose towards the truck's. UpdateCameraMode()
 * only swaps the height and distance that late_update() reads.
 */
#include "driving/smooth_follow.hpp"

#include "driving/chase_math.hpp"
#include "driving/drive_math.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp {

namespace {

// "Loaded": the reload has happened / the pass after it.
constexpr int kReloaded = 3;
constexpr int kPassed = 7;

// Rotation damping rises from 0 at rest to its full value at this speed factor.
constexpr float kMaxRotationDamping = 3;
// At 8 m/s the factor is 8 * 0.075 = 0.6, which gives a rotation damping of 1.8.
constexpr float kDampingSpeedScale = 3.0f / 40.0f;  // per metre per second

}  // namespace

void SmoothFollow::start() {
    start_sequence(Begin());
}

// Waits for the end of the first frame before it looks for the truck or touches the screen. If
// nothing is tagged "Player", target and CarRigidBody keep the values they already had.
Sequence SmoothFollow::Begin() {
    co_await end_of_frame();
    cameraMode = CameraMode::NonTrailer;
    distance = nonTrailerDistance;
    height = nonTrailerHeight;
    if (GameObject* player = engine().find_with_tag("Player")) {
        target = player->transform();
        CarRigidBody = player->get_component<RigidBody>();
    }
    ApplyResolution();

    SaveStore& store = save_store(engine());
    // The marker stops the reload from repeating. Any value but kReloaded, including the kPassed
    // of an earlier entry, loads the scene again and stores kReloaded; the next run of Begin()
    // finds that, stores kPassed and lets the scene play.
    if (store.get_int(keys::kLoaded) == kReloaded) {
        store.set_int(keys::kLoaded, kPassed);
    } else {
        engine().load_scene(engine().active_scene_name());
        store.set_int(keys::kLoaded, kReloaded);
    }
}

// The stored number is the picture height in pixels. A value outside the three cases leaves screen
// size, full screen mode and aspect as they are.
void SmoothFollow::ApplyResolution() {
    int width = 0, height_px = 0;
    switch (save_store(engine()).get_int(keys::kResolution)) {
        case 506:
            width = 900, height_px = 506;
            break;
        case 720:
            width = 1280, height_px = 720;
            break;
        case 1080:
            width = 1920, height_px = 1080;
            break;
        default:
            return;
    }
    App& app = engine().service<App>();
    app.set_screen_size(width, height_px);
    app.set_full_screen(true);
    if (auto* camera = game_object().get_component<Camera>()) camera->aspect = kAspect;
}

void SmoothFollow::late_update() {
    if (!target || !CarRigidBody) return;
    // The follow turns about the vertical only: the truck's and the camera's
    // yaws, the look point turned by the truck's yaw, the camera swung round
    // it by its own, and a look rotation that keeps the world's up.
    const float target_yaw = chase_math::yaw_of(target->rotation());
    Vec3 look = target->position();
    if (offset.x != 0 || offset.z != 0)
        look += chase_math::turned(chase_math::turn_of(target_yaw), offset);
    else
        look.y += offset.y;  // an offset along the vertical turns with no yaw

    const float speed = CarRigidBody->velocity.length();
    rotationDamping = lerpf(0, kMaxRotationDamping, speed * kDampingSpeedScale);

    Transform& self = transform();
    const float dt = delta_time();
    // The step is taken from the camera's own yaw, so it lags behind in turns. At rest
    // rotationDamping is 0 and the camera does not swing at all.
    const float yaw = drive_math::lerp_angle(chase_math::yaw_of(self.rotation()), target_yaw,
                                             rotationDamping * dt);
    const float camera_height = lerpf(self.position().y, height + look.y, heightDamping * dt);

    const chase_math::Turn turn = chase_math::turn_of(yaw);
    // At yaw 0 the sine is 0 and the cosine 1, so the camera sits distance units towards negative
    // z from the look point. Distance is used unsmoothed, so a change of camera mode jumps in
    // distance but eases in height.
    const Vec3 position{look.x - turn.sin * distance, camera_height, look.z - turn.cos * distance};
    self.set_position(position);
    const Vec3 d = look - position;
    // A look point that practically coincides with the camera gives no direction, so the old
    // rotation stays.
    if (d.length_sq() >= 1e-12f) self.set_rotation(chase_math::upright_look_rotation(d));
}

void SmoothFollow::UpdateCameraMode(CameraMode mode) {
    cameraMode = mode;
    if (mode == CameraMode::WithTrailer) {
        height = withTrailerHeight;
        distance = withTrailerDistance;
    } else if (mode == CameraMode::NonTrailer) {
        height = nonTrailerHeight;
        distance = nonTrailerDistance;
    }
}

void SmoothFollow::reflect(TypeBuilder<SmoothFollow>& t) {
    t.field("cameraMode", &SmoothFollow::cameraMode)
        .field("target", &SmoothFollow::target)
        .field("distance", &SmoothFollow::distance)
        .field("height", &SmoothFollow::height)
        .field("heightDamping", &SmoothFollow::heightDamping)
        .field("rotationDamping", &SmoothFollow::rotationDamping)
        .field("offset", &SmoothFollow::offset)
        .field("CarRigidBody", &SmoothFollow::CarRigidBody)
        .field("nonTrailerHeight", &SmoothFollow::nonTrailerHeight)
        .field("withTrailerHeight", &SmoothFollow::withTrailerHeight)
        .field("nonTrailerDistance", &SmoothFollow::nonTrailerDistance)
        .field("withTrailerDistance", &SmoothFollow::withTrailerDistance)
        .op("UpdateCameraMode", &SmoothFollow::UpdateCameraMode);
}

}  // namespace hp
