// The chase cameras: SmoothFollow's settings, its swing by speed, the reload
// on entry and the screen size; SmoothFollow2's follow point.

#include <gtest/gtest.h>

#include <cmath>

#include "driving/drive_math.hpp"
#include "driving/smooth_follow.hpp"
#include "driving/smooth_follow2.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/render.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/store/store_service.hpp"
#include "yard_fixture.hpp"

namespace hp::test {
namespace {

// Runs the yard scene and compares the chase cameras with the truck they follow: settings per
// mode, resting place, the swing that grows with speed, the reload on entry, and the stored
// resolution. Headings are compared by the size of the full lerp_angle step from one to the other,
// not by plain subtraction. Stored values such as "Loaded" and "Resolution" act when a scene
// starts, so they are set before the load. A load replaces the scene's objects, so references to
// components must be fetched again after it.
float yaw_gap(float a, float b) {
    return std::fabs(drive_math::lerp_angle(a, b, 1) - a);
}

class ChaseCameraTest : public YardTest {
  protected:
    SmoothFollow& chase() { return component<SmoothFollow>("TruckRig/ChaseCamera"); }
    Transform& camera() { return object("TruckRig/ChaseCamera").transform(); }
    Transform& truck_transform() { return object("TruckRig/Truck").transform(); }
    SaveStore& store() { return save_store(engine); }
};

TEST_F(ChaseCameraTest, EntrySetsTheNearSettingAndTheTarget) {
    load_yard();
    SmoothFollow& c = chase();
    EXPECT_EQ(c.cameraMode, CameraMode::NonTrailer);
    EXPECT_FLOAT_EQ(c.distance, 10.76f);
    EXPECT_FLOAT_EQ(c.height, 3.2f);
    EXPECT_EQ(c.target.get(), &truck_transform());
    EXPECT_EQ(c.CarRigidBody.get(), &body());
}

TEST_F(ChaseCameraTest, ModeSwitchesNearAndTrailerSettings) {
    load_yard();
    SmoothFollow& c = chase();
    c.UpdateCameraMode(CameraMode::WithTrailer);
    EXPECT_EQ(c.cameraMode, CameraMode::WithTrailer);
    EXPECT_FLOAT_EQ(c.distance, 25.71f);
    EXPECT_FLOAT_EQ(c.height, 7.25f);
    c.UpdateCameraMode(CameraMode::NonTrailer);
    EXPECT_FLOAT_EQ(c.distance, 10.76f);
    EXPECT_FLOAT_EQ(c.height, 3.2f);
    // Starting from the trailer settings makes the next check tell something: the kept 25.71 and
    // 7.25 cannot come from a fall back to the near settings.
    c.UpdateCameraMode(CameraMode::WithTrailer);
    c.UpdateCameraMode(static_cast<CameraMode>(2));  // only the mode changes
    EXPECT_EQ(static_cast<int>(c.cameraMode), 2);
    EXPECT_FLOAT_EQ(c.distance, 25.71f);
    EXPECT_FLOAT_EQ(c.height, 7.25f);
}

TEST_F(ChaseCameraTest, SitsBehindAndAboveTheTruckLookingAtIt) {
    load_yard();
    seconds(4);  // the height eases in
    SmoothFollow& c = chase();
    // The offset is added unturned, which is right only because the truck still faces +z here; at
    // another heading it would have to be turned by the truck's yaw first.
    const Vec3 look = truck_transform().position() + c.offset;
    const Vec3 p = camera().position();
    EXPECT_NEAR(p.y, look.y + c.height, 0.01f);
    // The distance is measured on the ground plane alone, since the height is set apart from it;
    // the straight line from camera to look point is therefore longer than c.distance.
    EXPECT_NEAR(std::hypot(p.x - look.x, p.z - look.z), c.distance, 0.01f);
    EXPECT_LT(p.z, look.z);  // behind: the truck faces +z
    EXPECT_NEAR(dot(camera().forward(), (look - p).normalized()), 1, 1e-4f);
}

// The swing damping is scaled by the body's speed, so at a standstill it is 0 and the yaw does not
// move, even though the truck has been turned by 90 degrees under the camera.
TEST_F(ChaseCameraTest, AtRestTheCameraDoesNotSwingAfterTheTruck) {
    load_yard();
    teleport(body(), {0, 0, 0}, Quat::euler(0, 90, 0));
    seconds(3);
    EXPECT_NEAR(chase().rotationDamping, 0, 1e-6f);
    EXPECT_NEAR(yaw_gap(camera().euler_angles().y, 0), 0, 0.5f);  // still facing north
}

// Damping runs from 0 to 3 as speed times 3/40 runs from 0 to 1 and is clamped there: 5 m/s gives
// 0.375 of the way, or 1.125, and full damping comes at 40/3, about 13.33 m/s. The clamp is what
// allows the exact compare with 3.
TEST_F(ChaseCameraTest, SwingDampingReachesThreeAt13MPerSecond) {
    load_yard();
    to_long_run();
    hold_throttle(1);
    float last = 0;
    ASSERT_TRUE(run_until(
        [&] {
            const float speed = body().velocity.length();
            const float d = chase().rotationDamping;
            EXPECT_GE(d, last - 1e-3f);  // gaining speed, gaining damping
            last = d;
            return speed > 13.34f && d == 3;
        },
        30));
    // With the full damping the camera has swung in behind the truck.
    seconds(2);
    EXPECT_EQ(chase().rotationDamping, 3);
    EXPECT_NEAR(yaw_gap(camera().euler_angles().y, truck_transform().euler_angles().y), 0, 2);
}

TEST_F(ChaseCameraTest, SwingFollowsATurnAtSpeed) {
    load_yard();
    to_long_run();
    hold_throttle(1);
    ASSERT_TRUE(run_until([&] { return chase().rotationDamping == 3; }, 30));
    input_system().sWheelControl = false;
    input_system().steerInput = 1;
    seconds(1);
    // At damping 3 a frame of 0.02 s closes about 6 percent of the yaw gap, so a steady turn
    // leaves the camera behind by some degrees, and the gap shrinks again once the wheels are
    // straight.
    const float behind = yaw_gap(camera().euler_angles().y, truck_transform().euler_angles().y);
    EXPECT_GT(behind, 2);  // lagging in the turn...
    input_system().steerInput = 0;
    seconds(3);
    EXPECT_LT(yaw_gap(camera().euler_angles().y, truck_transform().euler_angles().y), behind);
}

TEST_F(ChaseCameraTest, EveryEntryReloadsTheSceneOnce) {
    // A fresh install, then the next entries: 0 -> 3 -> 7, 7 -> 3 -> 7.
    for (int entry = 0; entry < 2; ++entry) {
        // The first start finds a value other than 3, stores 3 and asks for the scene again; the
        // next frame carries out that load, whose start finds 3, stores 7 and asks for nothing.
        // The second round begins at 7, which again is not 3, so it goes the same way.
        engine.load_scene("Yard");
        engine.frame(kDt);
        EXPECT_EQ(store().get_int("Loaded"), 3) << entry;
        EXPECT_TRUE(engine.scene_load_pending()) << entry;
        engine.frame(kDt);
        EXPECT_EQ(store().get_int("Loaded"), 7) << entry;
        EXPECT_FALSE(engine.scene_load_pending()) << entry;
        frames(3);
        EXPECT_FALSE(engine.scene_load_pending()) << entry;
        EXPECT_EQ(store().get_int("Loaded"), 7) << entry;
    }
    // Left at 3 (the reload was cut short): the next entry passes at once.
    store().set_int("Loaded", 3);
    engine.load_scene("Yard");
    engine.frame(kDt);
    EXPECT_EQ(store().get_int("Loaded"), 7);
    EXPECT_FALSE(engine.scene_load_pending());
}

TEST_F(ChaseCameraTest, ReloadKeepsTheFieldsOfTheSecondLoad) {
    engine.load_scene("Yard");
    engine.frame(kDt);
    // The change must be lost: the pending load builds a new truck from the scene's data, and
    // truck() below looks up that new one.
    truck().maxSpeed = 10;  // set on the copy that is about to be replaced
    engine.frame(kDt);
    EXPECT_EQ(truck().maxSpeed, 74);
}

TEST_F(ChaseCameraTest, ResolutionSetsTheScreen) {
    struct Case {
        int resolution;
        int width, height;
        bool changed;
    };
    // Only 506, 720 and 1080 are acted on. 900 by 506 is not exactly 16:9, so the expected 16/9
    // shows that the aspect is a set value and not worked out from the screen size.
    for (const Case c :
         {Case{506, 900, 506, true}, Case{720, 1280, 720, true}, Case{1080, 1920, 1080, true},
          Case{0, 640, 480, false}, Case{800, 640, 480, false}}) {
        App& app = engine.service<App>();
        // The screen state belongs to the app and outlives the scene, so each case puts it back;
        // otherwise the unchanged cases would see the size left by the case before.
        app.set_screen_size(640, 480);
        app.set_full_screen(false);
        store().set_int("Resolution", c.resolution);
        // The aspect override of 1.25 differs from both 16/9 and the 4:3 of 640 by 480, so an
        // untouched camera can be told from one that was given either.
        register_scene_text(engine, R"({ "scene": "AspectYard", "objects": [
                  { "prefab": "prefabs/trucks/t0", "name": "TruckRig",
                    "overrides": { "ChaseCamera:Camera.aspect": 1.25 } } ] })",
                            std::string(HP_CONTENT_DIR) + "/scenes/aspect_yard.json");
        load_yard("AspectYard");
        EXPECT_EQ(app.screen_width(), c.width) << c.resolution;
        EXPECT_EQ(app.screen_height(), c.height) << c.resolution;
        EXPECT_EQ(app.full_screen(), c.changed) << c.resolution;
        EXPECT_FLOAT_EQ(component<Camera>("TruckRig/ChaseCamera").aspect,
                        c.changed ? 16.0f / 9.0f : 1.25f)
            << c.resolution;
    }
}

class SimpleChaseTest : public YardTest {
  protected:
    SmoothFollow2& follow() { return component<SmoothFollow2>("TruckRig/HighCamera"); }
    Transform& camera() { return object("TruckRig/HighCamera").transform(); }
    Transform& truck_transform() { return object("TruckRig/Truck").transform(); }
};

TEST_F(SimpleChaseTest, EasesToItsPointBehindOrAheadFacingTruck) {
    for (bool behind : {true, false}) {
        load_yard();
        follow().followBehind = behind;
        seconds(5);
        SmoothFollow2& f = follow();
        EXPECT_EQ(f.target.get(), &truck_transform());
        // The point is taken in the truck's own space, where negative z lies behind it, so the
        // sign of the distance alone chooses between following and leading.
        const Vec3 wanted =
            truck_transform().transform_point({0, f.height, behind ? -f.distance : f.distance});
        EXPECT_NEAR(distance(camera().position(), wanted), 0, 0.01f) << behind;
        const Vec3 to_truck = (truck_transform().position() - camera().position()).normalized();
        EXPECT_NEAR(dot(camera().forward(), to_truck), 1, 1e-3f) << behind;
    }
}

TEST_F(SimpleChaseTest, WithoutSmoothRotationItLooksAtOnce) {
    load_yard();
    SmoothFollow2& f = follow();
    f.smoothRotation = false;
    // The step towards the wanted point is dt times damping, so 0 pins the camera at its place and
    // one frame can change nothing but its rotation, which without smoothing must be complete at
    // once.
    f.damping = 0;  // stays where it is
    camera().set_position({30, 5, 0});
    frames(1);
    const Vec3 to_truck = (truck_transform().position() - camera().position()).normalized();
    EXPECT_NEAR(dot(camera().forward(), to_truck), 1, 1e-4f);
    EXPECT_NEAR(distance(camera().position(), {30, 5, 0}), 0, 1e-5f);
}

}  // namespace
}  // namespace hp::test
