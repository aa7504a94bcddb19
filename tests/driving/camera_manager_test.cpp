// The camera switcher on the yard's truck and the trailer-camera volume of
// the yard's loading bay.

#include <gtest/gtest.h>

#include <string>

#include "driving/camera_manager.hpp"
#include "driving/trailer_camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/render.hpp"
#include "platform/store/store_service.hpp"
#include "yard_fixture.hpp"

namespace hp::test {
namespace {

// Checks two components that share the camera switcher's state: the switcher, which keeps one of
// the truck's three cameras enabled, and the loading bay's trigger volume, which forces a camera
// and locks the switcher while the truck is inside. The indices in the expectations are positions
// in this list, which has the same order as the switcher's own camera list. Tests act through key
// taps, direct calls or scripted contacts, then run a frame before looking at the result where the
// change is made in the frame update.
constexpr const char* kCameras[] = {"TruckRig/ChaseCamera", "TruckRig/Truck/CabCamera",
                                    "TruckRig/HighCamera"};

class CameraManagerTest : public YardTest {
  protected:
    void SetUp() override { load_yard(); }

    CameraManager& manager() { return component<CameraManager>("TruckRig/Truck"); }
    // The one enabled camera of the truck, -1 for none.
    int enabled_camera() {
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (component<Camera>(kCameras[i]).enabled()) {
                // Finding a second enabled camera fails the test here, so a returned index also
                // says that the other two are off.
                EXPECT_EQ(found, -1) << "two cameras enabled";
                found = i;
            }
        return found;
    }
    void press_c() {
        input().tap(Key::C);
        frames(1);
    }
};

TEST_F(CameraManagerTest, CamerasAreFoundByNameAndOneIsOn) {
    ASSERT_EQ(manager().Cams.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(manager().Cams[static_cast<std::size_t>(i)].get(),
                  &component<Camera>(kCameras[i]));
    EXPECT_EQ(enabled_camera(), 0);
}

TEST_F(CameraManagerTest, StartEnablesTheChosenCamera) {
    // A reload would replace the switcher and with it the CameraID set below.
    save_store(engine).set_int("Loaded", 3);  // no reload on this entry
    engine.load_scene("Yard");
    engine.frame(kDt);
    // Set before the switcher's first frame has passed, as a scene would set it.
    manager().CameraID = 2;
    frames(1);
    EXPECT_EQ(enabled_camera(), 2);
}

TEST_F(CameraManagerTest, NextCamWrapsToTheFirst) {
    // From camera 0 four presses give 1, 2, then back to 0 and 1, so the direct call after the
    // loop must land on 2.
    for (int expected : {1, 2, 0, 1}) {
        press_c();
        EXPECT_EQ(enabled_camera(), expected);
        EXPECT_EQ(manager().CameraID, expected);
    }
    manager().NextCam();  // the on-screen button
    EXPECT_EQ(enabled_camera(), 2);
}

// The lock is tested in NextCam, which the C key also goes through; ActivateCam does not look at
// it, and that lets the bay force a camera while the player is locked out.
TEST_F(CameraManagerTest, LockedIgnoresNextCamButNotActivateCam) {
    manager().canChangeCamera = false;
    press_c();
    manager().NextCam();
    EXPECT_EQ(enabled_camera(), 0);
    EXPECT_EQ(manager().CameraID, 0);
    manager().ActivateCam(2);
    EXPECT_EQ(enabled_camera(), 2);
    manager().ActivateCam(7);  // no such camera: all off
    EXPECT_EQ(enabled_camera(), -1);
}

TEST_F(CameraManagerTest, MissingCameraNameIsLoggedAndSkipped) {
    // The missing name keeps its slot instead of closing the gap: index 1 stands for no camera, so
    // choosing it leaves all off, and NextCam from 1 still reaches HighCamera at index 2.
    manager().camerasName = {"ChaseCamera", "NoSuchCamera", "HighCamera"};
    manager().CameraID = 1;
    engine.log().clear();
    manager().start();  // the switcher's start as at a scene load
    frames(1);
    EXPECT_TRUE(
        engine.log().contains("CameraManager on TruckRig/Truck: no camera named \"NoSuchCamera\""));
    EXPECT_EQ(enabled_camera(), -1);
    manager().CameraID = 1;
    manager().NextCam();
    EXPECT_EQ(enabled_camera(), 2);
}

class TrailerCameraTest : public CameraManagerTest {
  protected:
    TrailerCamera& bay() { return component<TrailerCamera>("LoadingBay"); }
    Collider& bay_volume() { return *object("LoadingBay").get_component<Collider>(); }
    Collider& hull() { return *object("TruckRig/Truck").get_component<Collider>(); }
    bool markers_shown() { return object("LoadingBay/CheckPoints").active_self(); }
    bool arrow_exists() { return engine.find_path("LoadingBay/HelpArrow") != nullptr; }
};

TEST_F(TrailerCameraTest, StartHidesMarkersAndFindsTheSwitcher) {
    EXPECT_FALSE(markers_shown());
    EXPECT_EQ(bay().manager.get(), &manager());
    EXPECT_TRUE(arrow_exists());
}

TEST_F(TrailerCameraTest, EntryForcesAndLocksCameraUntilExit) {
    place_truck({-60, 0, 35}, 0);  // south of the bay, facing it
    hold_throttle(1);
    ASSERT_TRUE(run_until([&] { return !manager().canChangeCamera; }, 15));
    EXPECT_EQ(enabled_camera(), 2);
    EXPECT_TRUE(markers_shown());
    EXPECT_FALSE(arrow_exists());
    // C is read only under the keyboard scheme; without this the unchanged camera would say
    // nothing about the lock.
    input_system().controllType = InputType::Keyboard;
    press_c();
    EXPECT_EQ(enabled_camera(), 2);
    hold_throttle(1);

    // Through the bay and out of its far end.
    ASSERT_TRUE(run_until([&] { return manager().canChangeCamera; }, 15));
    // The truck set off from z 35, so being past 60 shows that it left by the far end and did not
    // back out.
    EXPECT_GT(object("TruckRig/Truck").transform().position().z, 60.0f);
    EXPECT_EQ(enabled_camera(), 0);
    input_system().controllType = InputType::Keyboard;
    press_c();
    EXPECT_EQ(enabled_camera(), 1);
}

TEST_F(TrailerCameraTest, OnlyThePlayerCounts) {
    Collider& front = *object("TruckRig/Truck/Front").get_component<Collider>();
    engine.contacts().script_begin(bay_volume(), front);  // tagged "Front"
    frames(2);
    EXPECT_TRUE(manager().canChangeCamera);
    EXPECT_FALSE(markers_shown());
    engine.contacts().script_begin(bay_volume(), hull());
    frames(1);
    EXPECT_FALSE(manager().canChangeCamera);
    // The front part was never counted on entry, so its leaving must not release the lock held by
    // the hull.
    engine.contacts().script_end(bay_volume(), front);
    frames(1);
    EXPECT_FALSE(manager().canChangeCamera);  // the truck is still inside
    engine.contacts().script_end(bay_volume(), hull());
    frames(1);
    EXPECT_TRUE(manager().canChangeCamera);
    EXPECT_EQ(enabled_camera(), 0);
    EXPECT_TRUE(markers_shown());  // the markers stay once shown
}

// The first entry removes the help arrow for good, so the second pass runs the entry code with its
// reference to the arrow already dead.
TEST_F(TrailerCameraTest, SecondEntryWorksWithTheArrowGone) {
    for (int pass = 0; pass < 2; ++pass) {
        engine.contacts().script_begin(bay_volume(), hull());
        frames(1);
        EXPECT_EQ(enabled_camera(), 2) << pass;
        engine.contacts().script_end(bay_volume(), hull());
        frames(1);
        EXPECT_EQ(enabled_camera(), 0) << pass;
    }
}

}  // namespace
}  // namespace hp::test
