// The garage's orbit camera and its drag switch, and the older camera switcher.

#include <gtest/gtest.h>

#include <cmath>

#include "driving/camera_move.hpp"
#include "driving/camera_switch.hpp"
#include "driving/drag_camera.hpp"
#include "platform/engine/render.hpp"
#include "platform/physics/rigid_body.hpp"
#include "yard_fixture.hpp"

namespace hp::test {
namespace {

// Drives the orbit camera with scripted touch, pinch and wheel input on a test engine and checks
// its angles, distance, target and final pose. A fixture builds the scene from a few options, runs
// one frame and keeps a pointer to the orbit component; the tests then send input and run further
// frames so that it is processed. Tests that need a settled yaw first run 16 frames, because the
// starting yaw is applied with a delay. A second fixture reuses the engine but loads its own scene
// for the camera switcher.
struct Orbit {
    bool garage = true;
    bool with_body = false;
    bool with_orbit = true;
};

class OrbitTest : public ::testing::Test {
  protected:
    std::unique_ptr<Engine> engine_ptr = make_test_engine();
    Engine& engine = *engine_ptr;
    // Points into the loaded scene and is not owned here. It stays null until load runs, and so
    // throughout the switcher tests, which build their own scene.
    CameraMove* cm = nullptr;

    // A turntable at (0, 1, 0), the player's truck at (10, 0, 0) and the
    // orbit camera, pitched 30 and turned 45 degrees, aimed at the turntable.
    void load(Orbit o = {}) {
        engine.register_scene("Orbit", [o](Engine& e) {
            e.create_object("Turntable").transform().set_position({0, 1, 0});
            GameObject& player = e.create_object("Truck");
            player.set_tag("Player");
            player.transform().set_position({10, 0, 0});
            GameObject& cam = e.create_object(DragCamera::kOrbitCamera);
            cam.transform().set_euler_angles({30, 45, 0});
            cam.add_component<Camera>();
            // Gravity is off so that the body cannot pull the camera down while frames run.
            if (o.with_body) cam.add_component<RigidBody>().useGravity = false;
            if (o.with_orbit) {
                auto& move = cam.add_component<CameraMove>();
                move.isGarage = o.garage;
                move.canDrag = true;
                move.pinchSpeed = 1;
                move.yOffset = 0.5f;
                move.target = e.find("Turntable")->transform();
            }
            e.create_object("Switch").add_component<DragCamera>();
        });
        engine.load_scene("Orbit");
        // One frame lets the new components start before their state is read. Tests count their
        // own frames from after this one.
        engine.frame(kDt);
        cm = engine.find(DragCamera::kOrbitCamera)->get_component<CameraMove>();
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(kDt);
    }
    Input& input() { return engine.service<Input>(); }
    Transform& camera() { return engine.find(DragCamera::kOrbitCamera)->transform(); }
    // One finger pressed at `from`, moved by `by` over one frame, lifted.
    void swipe(Vec2 from, Vec2 by) {
        // Each step gets its own frame: the press frame fixes the starting position, so the next
        // frame sees exactly `by` as the finger's movement.
        input().pointer_down(from);
        frames();
        input().pointer_move(from + by);
        frames();
        input().pointer_up(from + by);
        frames();
    }
};

TEST(CameraMoveMath, ClampAngleWrapsOneTurnThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // A single turn is added or removed only beyond 360 degrees either way, and the limits apply
    // afterwards: -400 becomes -40, 370 becomes 10, while -350 is left alone. With limits of -20
    // and 80, -370 becomes -10 and needs no clamping.
    for (const Case c :
         {Case{50, 10, 80, 50}, Case{5, 10, 80, 10}, Case{100, 10, 80, 80},
          Case{-400, -1000, 1000, -40}, Case{400, -1000, 1000, 40}, Case{370, 10, 80, 10},
          Case{-350, -360, 360, -350}, Case{-370, -20, 80, -10}})
        EXPECT_FLOAT_EQ(CameraMove::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

// The yaw goes through two stages: 45 from the camera's own rotation after the first frame, then
// -15 once the delay has passed. Outside the garage the target also changes, from the assigned
// turntable to the truck, the one object tagged Player.
TEST_F(OrbitTest, StartTakesTheCameraAnglesThenTheStartingYaw) {
    load({.garage = false});
    EXPECT_NEAR(cm->x, 45, 1e-3f);
    EXPECT_NEAR(cm->y, 30, 1e-3f);
    EXPECT_EQ(cm->target.get(), &engine.find("Turntable")->transform());
    frames(15);  // 0.3 s
    EXPECT_EQ(cm->x, -15);
    EXPECT_EQ(cm->target.get(), &engine.find("Truck")->transform());
}

TEST_F(OrbitTest, InTheGarageTheTargetStays) {
    load({.garage = true});
    frames(16);
    EXPECT_EQ(cm->x, -15);
    EXPECT_EQ(cm->target.get(), &engine.find("Turntable")->transform());
}

TEST_F(OrbitTest, ABodyOnTheCameraDoesNotTurn) {
    load({.with_body = true});
    auto* body = engine.find(DragCamera::kOrbitCamera)->get_component<RigidBody>();
    EXPECT_TRUE(has_flags(body->constraints, RigidbodyConstraints::FreezeRotation));
}

TEST_F(OrbitTest, OrbitsItsTargetAtItsDistance) {
    load();
    frames(16);
    // Pitch is y and yaw is x, hence the swapped order. The pivot is the turntable's height of 1
    // plus the yOffset of 0.5, and the camera sits 1.5 behind it along the rotated forward axis.
    const Quat rotation = Quat::euler(cm->y, cm->x, 0);
    const Vec3 expected = rotation * Vec3{0, 0, -1.5f} + Vec3{0, 1.5f, 0};
    EXPECT_NEAR(distance(camera().position(), expected), 0, 1e-4f);  // at once
    EXPECT_NEAR(angle_between(camera().rotation(), rotation), 0, 0.05f);
}

TEST_F(OrbitTest, OneFingerTurnsAndPitchStaysWithinItsLimits) {
    load();
    frames(16);
    const float x0 = cm->x, y0 = cm->y;
    // The movement is scaled by a speed and the 0.02 s frame: 20 px gives 70 degrees of yaw, 10 px
    // gives 15 degrees of pitch. From 30 the pitch reaches 45, so no limit hides the result.
    swipe({600, 300}, {20, -10});
    EXPECT_NEAR(cm->x, x0 + 20 * 175 * 0.02f, 1e-3f);
    EXPECT_NEAR(cm->y, y0 + 10 * 75 * 0.02f, 1e-3f);  // dragging down pitches up
    EXPECT_EQ(cm->touch.position, (Vec2{620, 290}));

    // At 1.5 degrees per pixel every one of these swipes overshoots a limit; even -50 px adds 75
    // degrees to a pitch of 10. Both the stored angle and the camera's real rotation are checked.
    for (float dy : {-400.0f, 400.0f, -50.0f, 1000.0f}) {
        swipe({600, 300}, {0, dy});
        EXPECT_GE(cm->y, 10) << dy;
        EXPECT_LE(cm->y, 80) << dy;
        const float pitch = camera().euler_angles().x;
        EXPECT_GE(pitch, 10 - 1e-3f);
        EXPECT_LE(pitch, 80 + 1e-3f);
    }
    EXPECT_EQ(cm->y, 10);  // the last swipe went all the way up
}

TEST_F(OrbitTest, MouseWheelZoomStaysWithinItsLimits) {
    load();
    frames(16);
    // The cases run in sequence, each starting from the distance the previous one left. From 1.5,
    // -0.2 gives 1.2 and -0.5 gives 0.6; the next -0.5 would give 0.3 and is held at 0.5. A scroll
    // of 5 would give 6 and is held at 1.5.
    struct Case {
        float scroll, distance;
    };
    // Each step scales the distance by (1 + scroll), then clamps.
    for (const Case c : {Case{-0.2f, 1.2f}, Case{-0.5f, 0.6f}, Case{-0.5f, 0.5f}, Case{1.0f, 1.0f},
                         Case{5, 1.5f}, Case{-0.9f, 0.5f}}) {
        input().scroll(c.scroll);
        frames();
        EXPECT_NEAR(cm->distance, c.distance, 1e-5f) << c.scroll;
    }
}

TEST_F(OrbitTest, PinchZoomsByTheFingersMovement) {
    load();
    frames(16);
    input().pointer_down({500, 300}, 0);
    input().pointer_down({700, 300}, 1);
    // This frame records the starting gap of 200 px before either finger moves.
    frames();
    // Apart by 20 px each: the movements differ by 40 px; pinchSpeed 1.
    input().pointer_move({480, 300}, 0);
    input().pointer_move({720, 300}, 1);
    frames();
    EXPECT_FLOAT_EQ(cm->curDist, 240);
    EXPECT_NEAR(cm->distance, 1.5f + 4, 1e-4f);  // the pinch itself is not clamped...
    // Together again by 10 px each: closer by 2, from the clamped distance.
    input().pointer_move({490, 300}, 0);
    input().pointer_move({710, 300}, 1);
    frames();
    EXPECT_FLOAT_EQ(cm->lastDist, 220);
    // The wheel step runs before the pinch within a frame, so the 5.5 left by the last pinch is
    // first cut to 1.5. The 20 px change then takes off 2, leaving -0.5 until the next frame
    // raises it to 0.5.
    EXPECT_NEAR(cm->distance, 1.5f - 2, 1e-4f);
    frames();  // ...but the wheel step of every frame is
    EXPECT_NEAR(cm->distance, 0.5f, 1e-4f);
}

TEST_F(OrbitTest, NothingMovesWithoutDrag) {
    load();
    frames(16);
    DragCamera& drag = *engine.find("Switch")->get_component<DragCamera>();
    ASSERT_EQ(drag.cm.get(), cm);
    drag.EnableDrag(false);
    EXPECT_FALSE(cm->canDrag);
    const Vec3 p = camera().position();
    swipe({600, 300}, {50, 50});
    input().scroll(-0.5f);
    frames();
    // Exact equality is intended: with dragging off, neither the swipe nor the wheel may shift the
    // camera at all.
    EXPECT_EQ(camera().position(), p);
    EXPECT_EQ(cm->distance, 1.5f);
    drag.EnableDrag(true);
    swipe({600, 300}, {50, 0});
    EXPECT_NE(camera().position(), p);
}

// The camera object still exists here and lacks only its orbit component, so the switch has
// nothing to control.
TEST_F(OrbitTest, DragSwitchWithoutAnOrbitCameraTurnsItselfOff) {
    load({.with_orbit = false});
    DragCamera& drag = *engine.find("Switch")->get_component<DragCamera>();
    EXPECT_FALSE(drag.enabled());
    drag.EnableDrag(true);  // harmless
}

class CameraSwitchTest : public OrbitTest {
  protected:
    CameraSwitch* sw = nullptr;
    void SetUp() override {
        engine.register_scene("Switch", [](Engine& e) {
            GameObject& main = e.create_object(CameraSwitch::kMainCamera);
            GameObject& a = e.create_object("CamA");
            GameObject& b = e.create_object("CamB");
            auto& s = e.create_object("Switcher").add_component<CameraSwitch>();
            // Entry 0 is deliberately CamB, so the tests can tell that the switcher replaces it
            // with the main camera. CamB remains reachable as entry 2.
            s.cameras = {Ref<GameObject>(b), Ref<GameObject>(a), Ref<GameObject>(b)};
            (void)main;
        });
        engine.load_scene("Switch");
        engine.frame(kDt);
        sw = engine.find("Switcher")->get_component<CameraSwitch>();
    }
    // Reads the object's own active flag. The lookup has to find hidden objects too, since its
    // result is dereferenced without a check.
    bool shown(const char* name) { return engine.find_path(name)->active_self(); }
};

TEST_F(CameraSwitchTest, MainCameraBecomesTheFirstEntry) {
    EXPECT_EQ(sw->mainCamera.get(), engine.find(CameraSwitch::kMainCamera));
    ASSERT_EQ(sw->cameras.size(), 3u);
    EXPECT_EQ(sw->cameras[0], sw->mainCamera);
}

// Three steps go through entries 1 and 2 and back to 0, checking each time that the camera just
// left is hidden.
TEST_F(CameraSwitchTest, NextCameraWrapsAndShowsOnlyOne) {
    sw->NextCamera();
    EXPECT_TRUE(shown("CamA"));
    EXPECT_FALSE(shown("Main Camera"));
    EXPECT_FALSE(shown("CamB"));
    sw->NextCamera();
    EXPECT_TRUE(shown("CamB"));
    EXPECT_FALSE(shown("CamA"));
    sw->NextCamera();
    EXPECT_EQ(sw->currentCamera, 0);
    EXPECT_TRUE(shown("Main Camera"));
    EXPECT_FALSE(shown("CamB"));
    sw->SelectCamera(2);
    EXPECT_TRUE(shown("CamB"));
    EXPECT_FALSE(shown("Main Camera"));
    sw->SelectCamera(9);  // no such entry: all hidden
    EXPECT_FALSE(shown("CamB"));
}

}  // namespace
}  // namespace hp::test
