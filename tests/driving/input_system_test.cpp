// The driving input on a small scene without physics: keyboard mapping,
// reverse toggle, horn calls, on-screen pedals and buttons, tilt, the
// control schemes of "ControlType" and their selection menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driving/camera_manager.hpp"
#include "driving/controll_selection.hpp"
#include "driving/input_system.hpp"
#include "driving/steering_wheel.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "yard_fixture.hpp"

namespace hp::test {
namespace {

// Stands in for the garage's horn under its registered name: records the
// calls the input makes.
class FakeHorn : public Behaviour {
  public:
    // Kept in call order, because the tests check which call came first within a frame as well as
    // how often each came.
    std::vector<std::string> calls;
    void HornOn() { calls.emplace_back("on"); }
    void HornOff() { calls.emplace_back("off"); }
    // The input knows the horn by a registered type name and not by its class, so the two calls
    // have to be offered under these operation names.
    static void reflect(TypeBuilder<FakeHorn>& t) {
        t.op("HornOn", &FakeHorn::HornOn).op("HornOff", &FakeHorn::HornOff);
    }
};

// The type registry is shared by the whole process while SetUp runs before each test; the static
// local makes the registration happen once.
void register_fake_horn() {
    static const bool done = [] {
        type_registry().add<FakeHorn, Behaviour>(std::string(InputSystem::kHornType));
        return true;
    }();
    (void)done;
}

// What a test may vary in the loaded scene; a default Scene gives a truck with a horn, played from
// the keyboard.
struct Scene {
    bool horn = true;
    InputType type = InputType::Keyboard;
};

// Gives each test its own engine and builds a small scene in it. The raw pointers are null until
// load() has run, and point into the current scene, so they hold only until the next load, which
// sets them anew. Tests reach the store and the key state through the engine, so both can be
// prepared before loading.
class InputTest : public ::testing::Test {
  protected:
    std::unique_ptr<Engine> engine_ptr = make_test_engine();
    Engine& engine = *engine_ptr;
    InputSystem* in = nullptr;
    VehicleController2017* controller = nullptr;
    FakeHorn* horn = nullptr;
    CameraManager* cameras = nullptr;

    void SetUp() override { register_fake_horn(); }

    // The input's object (the truck, without wheels) with its horn, camera
    // switcher and controller; the on-screen wheel and buttons; three cameras.
    void load(Scene s = {}) {
        // The scene description is captured by value because the engine keeps this builder and
        // runs it later, when the scene is loaded.
        engine.register_scene("InputTest", [s](Engine& e) {
            GameObject& truck = e.create_object("Truck");
            truck.set_tag("Player");
            auto& input = truck.add_component<InputSystem>();
            input.controllType = s.type;
            // The tilt tests count on these two numbers: half a unit of steer per unit of tilt,
            // and a smoothing time of 0.1 s.
            input.accelSensibility = 0.5f;
            input.accelSmooth = 0.1f;
            if (s.horn) truck.add_component<FakeHorn>();
            auto& cams = truck.add_component<CameraManager>();
            cams.camerasName = {"Cam0", "Cam1", "Cam2"};
            cams.canChangeCamera = true;
            truck.add_component<VehicleController2017>();
            for (const char* name : {"Cam0", "Cam1", "Cam2"})
                e.create_object(name).add_component<Camera>();

            GameObject& wheel = e.create_object("Wheel");
            wheel.add_component<RectTransform>().rect = {0, 0, 200, 200};
            auto& wheel_image = wheel.add_component<Image>();
            wheel.add_component<SteeringWheel>().UI_Element = wheel_image;
            input.steeringWheel = wheel.get_component<SteeringWheel>();
            input.sWheel = wheel;
            GameObject& arrows = e.create_object("Arrows");
            input.arrowKeys = arrows;
            GameObject& reverse = e.create_object("Reverse");
            input.reverseImage = reverse.add_component<Image>();
            Assets& assets = e.service<Assets>();
            input.reverseOffSprite = assets.get<Sprite>("reverse_off");
            input.reverseOnSprite = assets.get<Sprite>("reverse_on");
            input.reverseImage->sprite = input.reverseOffSprite;
        });
        engine.load_scene("InputTest");
        frames(2);  // the controller is taken at the end of the first frame
        // Looked up after the frames and not kept from the builder, so that the pointers belong to
        // the scene now running.
        GameObject& truck = *engine.find("Truck");
        in = truck.get_component<InputSystem>();
        controller = truck.get_component<VehicleController2017>();
        horn = truck.get_component<FakeHorn>();
        cameras = truck.get_component<CameraManager>();
        ASSERT_EQ(in->controller, controller);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kDt);
    }
    Input& keys() { return engine.service<Input>(); }
    SaveStore& store() { return save_store(engine); }
    bool active(const char* name) { return engine.find_path(name)->active_self(); }
    // Counts as a check too: a second enabled camera fails the test, and -1 means that none is on.
    int enabled_camera() {
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (engine.find_path("Cam" + std::to_string(i))->get_component<Camera>()->enabled()) {
                EXPECT_EQ(found, -1) << "two cameras enabled";
                found = i;
            }
        return found;
    }
};

// One row of the keyboard table: the keys held down, the gear direction they are held in, and the
// throttle and hand brake that must come out.
struct KeyCase {
    const char* name;
    bool reverse;
    std::vector<Key> held;
    float motor;
    bool hand_brake;
};

class KeyboardTest : public InputTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, ThrottleAndHandBrake) {
    const KeyCase& c = GetParam();
    load();
    // Set directly, without the toggle, so the case depends on the throttle mapping alone.
    in->reversing = c.reverse;
    for (Key k : c.held) keys().press(k);
    frames(3);
    EXPECT_EQ(in->motorInput, c.motor);
    EXPECT_EQ(in->handBrake, c.hand_brake);
    // Handed to the controller in the same frame.
    EXPECT_EQ(controller->throttleInput, c.motor);
    EXPECT_EQ(controller->handBrake, c.hand_brake);
}

// Reverse only turns the sign of the throttle. Down is a brake in both directions and never drives
// backwards, and the hand brake does not cancel the throttle, as the last row shows.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardTest,
                         testing::Values(KeyCase{"Nothing", false, {}, 0, false},
                                         KeyCase{"Up", false, {Key::Up}, 1, false},
                                         KeyCase{"W", false, {Key::W}, 1, false},
                                         KeyCase{"UpInReverse", true, {Key::Up}, -1, false},
                                         KeyCase{"Down", false, {Key::Down}, 0, true},
                                         KeyCase{"DownInReverse", true, {Key::Down}, 0, true},
                                         KeyCase{"Space", false, {Key::Space}, 0, true},
                                         KeyCase{
                                             "UpAndSpace", false, {Key::Up, Key::Space}, 1, true}),
                         [](const testing::TestParamInfo<KeyCase>& i) { return i.param.name; });

TEST_F(InputTest, HorizontalAxisSteers) {
    load();
    keys().press(Key::Right);
    frames(1);
    // The axis moves 3 units per second, so the first frame of 0.02 s gives 0.06. It would pass 1
    // in the 17th frame, so the 30 frames that follow are enough to reach the clamp exactly.
    EXPECT_NEAR(in->steerInput, 3 * kDt, 1e-5f);  // the axis eases in
    frames(30);
    EXPECT_EQ(in->steerInput, 1);
    EXPECT_EQ(controller->steerInput, 1);
    keys().release(Key::Right);
    keys().press(Key::Left);
    frames(1);
    // Easing back from 1 at the same rate would still leave 0.94 after one frame; a negative value
    // shows that the axis drops to 0 when the direction changes.
    EXPECT_LT(in->steerInput, 0);  // snaps through 0 to the other side
}

TEST_F(InputTest, RTogglesReverseAndItsPicture) {
    load();
    Image& picture = *in->reverseImage;
    keys().tap(Key::R);
    frames(1);
    EXPECT_TRUE(in->reversing);
    EXPECT_EQ(picture.sprite, in->reverseOnSprite);
    // A tap counts as pressed down for a single frame, so three more frames must not toggle again.
    frames(3);  // held for one frame only
    EXPECT_TRUE(in->reversing);
    keys().tap(Key::R);
    frames(1);
    EXPECT_FALSE(in->reversing);
    EXPECT_EQ(picture.sprite, in->reverseOffSprite);
    in->ToggleReversing();  // the on-screen button does the same
    EXPECT_TRUE(in->reversing);
    EXPECT_EQ(picture.sprite, in->reverseOnSprite);
}

TEST_F(InputTest, HornSoundsWhileHHeldAndStopsOnHOrSpaceRelease) {
    load();
    keys().press(Key::H);
    frames(3);
    // The horn is called once per frame for as long as H is down, not just on the press; the
    // release below gives a single off, although two frames pass.
    EXPECT_EQ(horn->calls, (std::vector<std::string>{"on", "on", "on"}));
    horn->calls.clear();
    keys().release(Key::H);
    frames(2);
    EXPECT_EQ(horn->calls, std::vector<std::string>{"off"});

    // Space let go while H is still held: off in that frame, on again next.
    keys().press(Key::H);
    keys().press(Key::Space);
    frames(2);
    horn->calls.clear();
    keys().release(Key::Space);
    frames(1);
    // Within one frame the held H is handled before the release of Space, so the off comes last
    // and the horn is silent until the next frame calls on again.
    EXPECT_EQ(horn->calls, (std::vector<std::string>{"on", "off"}));
    frames(1);
    EXPECT_EQ(horn->calls, (std::vector<std::string>{"on", "off", "on"}));
}

// The horn is optional: its reference stays empty, and both the press and the release must get
// through their frames without it.
TEST_F(InputTest, WithoutAHornTheKeysDoNothingElse) {
    load({.horn = false});
    EXPECT_FALSE(in->hornComponent);
    keys().press(Key::H);
    frames(2);
    keys().release(Key::H);
    frames(2);
    EXPECT_EQ(in->motorInput, 0);
}

TEST_F(InputTest, CSwitchesToTheNextCamera) {
    load();
    EXPECT_EQ(enabled_camera(), 0);
    keys().tap(Key::C);
    frames(1);
    EXPECT_EQ(enabled_camera(), 1);
    EXPECT_EQ(cameras->CameraID, 1);
    frames(2);
    EXPECT_EQ(enabled_camera(), 1);  // once per press
}

TEST_F(InputTest, MobileIgnoresKeyboardTakesOnScreenControls) {
    load({.type = InputType::Mobile});
    // With no stored control type the on-screen wheel is chosen at start, and it would write its
    // own angle over the steer value in each frame.
    in->sWheelControl = false;
    keys().press(Key::Up);
    keys().press(Key::Right);
    keys().tap(Key::R);
    keys().tap(Key::C);
    frames(3);
    EXPECT_EQ(in->motorInput, 0);
    EXPECT_EQ(in->steerInput, 0);
    EXPECT_FALSE(in->reversing);
    EXPECT_EQ(enabled_camera(), 0);

    // The button handlers write the input fields at once; the controller sees them only after a
    // frame, which is why some checks below run one and others do not.
    in->Throttle();
    frames(1);
    EXPECT_EQ(controller->throttleInput, 1);
    in->ToggleReversing();
    in->Throttle();
    EXPECT_EQ(in->motorInput, -1);
    in->ThrottleRelease();
    EXPECT_EQ(in->motorInput, 0);

    // Each call closes a fifth of the gap to the full lock on its side: 0 to 0.2, then 0.2 + 0.8 *
    // 0.2 = 0.36, then towards -1 by 1.36 * 0.2, which leaves 0.088. Letting go does not ease back
    // but sets 0.
    in->Steer(true);
    EXPECT_NEAR(in->steerInput, 0.2f, 1e-6f);  // a tenth of a second's worth at 10 per second
    in->Steer(true);
    EXPECT_NEAR(in->steerInput, 0.36f, 1e-6f);
    in->Steer(false);
    EXPECT_NEAR(in->steerInput, 0.36f + (-1 - 0.36f) * 0.2f, 1e-6f);
    in->SteerRelease();
    EXPECT_EQ(in->steerInput, 0);

    in->Brake(true);
    frames(1);
    EXPECT_TRUE(controller->handBrake);
    in->Brake(false);
    frames(1);
    EXPECT_FALSE(controller->handBrake);
}

TEST_F(InputTest, ReleasesOnlyResetInMobile) {
    load();
    // Pressing works under any scheme but releasing is ignored under the keyboard one, so the 1
    // stays. No frame is run in between, as the keyboard reading would overwrite the value.
    in->Throttle();
    in->ThrottleRelease();
    EXPECT_EQ(in->motorInput, 1);
    in->steerInput = 0.5f;
    in->SteerRelease();
    EXPECT_EQ(in->steerInput, 0.5f);
}

// A stored control type and the state it must leave: which of the two on-screen controls is
// active, and which of the two steering flags is set.
struct SchemeCase {
    int control_type;
    bool wheel_shown, arrows_shown, wheel_control, tilt;
};

class SchemeTest : public InputTest, public testing::WithParamInterface<SchemeCase> {};

TEST_P(SchemeTest, ControlTypePicksSteering) {
    const SchemeCase& c = GetParam();
    // The scheme is picked when the input starts, so the value has to be stored before the scene
    // is loaded.
    store().set_int("ControlType", c.control_type);
    load();
    EXPECT_EQ(active("Wheel"), c.wheel_shown);
    EXPECT_EQ(active("Arrows"), c.arrows_shown);
    EXPECT_EQ(in->sWheelControl, c.wheel_control);
    EXPECT_EQ(in->accelInput, c.tilt);
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeTest,
                         testing::Values(SchemeCase{0, true, false, true, false},
                                         SchemeCase{1, false, true, false, false},
                                         // Any other value leaves the scene as it is.
                                         SchemeCase{2, true, true, false, false},
                                         SchemeCase{-1, true, true, false, false},
                                         SchemeCase{3, false, false, false, true}),
                         [](const testing::TestParamInfo<SchemeCase>& i) {
                             // Test names may hold only letters, digits and underscores, so -1
                             // cannot appear in one; adding 1 shifts the names, and the case for
                             // value 3 is called ControlType4.
                             return "ControlType" + std::to_string(i.param.control_type + 1);
                         });

TEST_F(InputTest, TiltSteersSmoothedAndClamped) {
    store().set_int("ControlType", 3);
    load({.type = InputType::Mobile});
    keys().set_tilt({1, 0, 0});
    frames(1);
    // curAc moves a fifth of the way (0.02 s of 0.1 s); gain 0.5.
    EXPECT_NEAR(in->curAc.x, 0.2f, 1e-5f);
    EXPECT_NEAR(in->steerInput, 0.1f, 1e-5f);
    EXPECT_EQ(in->GetAxisH, in->steerInput);
    // Each frame leaves four fifths of the remaining gap, so after 60 more frames next to nothing
    // is left and the steer settles at tilt 1 times gain 0.5.
    frames(60);
    EXPECT_NEAR(in->steerInput, 0.5f, 1e-4f);
    EXPECT_NEAR(controller->steerInput, 0.5f, 1e-4f);
    // Here -5 times 0.5 would be -2.5, so the exact -1 comes from the clamp; the tilt along y
    // plays no part in steering.
    keys().set_tilt({-5, 2, 0});
    frames(60);
    EXPECT_EQ(in->steerInput, -1);
}

TEST_F(InputTest, UnsmoothedTiltFollowsAtOnceAndSurvivesAPause) {
    store().set_int("ControlType", 3);
    load({.type = InputType::Mobile});
    in->accelSmooth = 0;
    keys().set_tilt({1, 0, 0});
    frames(1);
    EXPECT_NEAR(in->steerInput, 0.5f, 1e-6f);
    // With the smoothing time also 0, a plain ratio of frame time to smoothing time would be 0 /
    // 0; the steer has to keep its 0.5 and not turn into a NaN that would stick in the smoothed
    // value.
    engine.set_time_scale(0);  // a frame of no duration
    frames(2);
    EXPECT_NEAR(in->steerInput, 0.5f, 1e-6f);
    engine.set_time_scale(1);
    keys().set_tilt({-1, 0, 0});
    frames(1);
    EXPECT_NEAR(in->steerInput, -0.5f, 1e-6f);
}

TEST_F(InputTest, OnScreenWheelSteersWhenChosen) {
    load({.type = InputType::Mobile});  // "ControlType" absent reads 0: the wheel
    ASSERT_TRUE(in->sWheelControl);
    // Minus 100 degrees must come out as half steer to the left, so the angle is divided by 200.
    // The compare is exact, which needs the held wheel to keep its angle through the frame.
    in->steeringWheel->wheelAngle = -100;
    in->steeringWheel->wheelBeingHeld = true;
    frames(1);
    EXPECT_EQ(in->steerInput, -0.5f);
    EXPECT_EQ(controller->steerInput, -0.5f);
}

TEST_F(InputTest, NoControllerInTheSceneMeansNothingIsHandedOn) {
    engine.register_scene(
        "NoTruck", [](Engine& e) { e.create_object("Controls").add_component<InputSystem>(); });
    engine.load_scene("NoTruck");
    keys().press(Key::Up);
    // The controller is taken at the end of the first frame, so five frames give the input ample
    // time to find one if the scene had any.
    frames(5);
    InputSystem& input = *engine.find("Controls")->get_component<InputSystem>();
    EXPECT_FALSE(input.controller);
    EXPECT_EQ(input.motorInput, 0);  // not read without a controller
}

TEST_F(InputTest, ControlSelectionTakesEffectAtTheNextStart) {
    load();
    auto& menu = engine.create_object("Menu").add_component<ControllSelection>();
    menu.SelectControl(1);
    EXPECT_EQ(store().get_int("Controll"), 1);
    EXPECT_EQ(store().get_int("ControlType"), 1);
    // Choosing a scheme writes the store only; the running input does not read it again, so the
    // change shows after the load below has built a new input.
    EXPECT_TRUE(in->sWheelControl);  // this level keeps its scheme
    load();
    EXPECT_FALSE(in->sWheelControl);
    EXPECT_TRUE(active("Arrows"));

    // The first menu went away with the scene it was created in, so each load needs a new one.
    auto& again = engine.create_object("Menu").add_component<ControllSelection>();
    again.SelectControl(3);
    load();
    EXPECT_TRUE(in->accelInput);

    GameObject& panel = engine.create_object("Panel");
    // The menu hides the object it is handed, here a panel that has no other tie to it.
    engine.create_object("Menu").add_component<ControllSelection>().SetFalse(&panel);
    EXPECT_FALSE(panel.active_self());
}

}  // namespace
}  // namespace hp::test
