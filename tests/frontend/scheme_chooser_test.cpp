// The control scheme the desktop front end reports, from SDL events made by
// hand.
#include "frontend/scheme_chooser.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace hp::frontend {
namespace {

using Device = ControlDevice;

// Everything but the type stays zero. The type has to be set first or left alone, since the
// members of an SDL_Event share their memory and begin with it.
SDL_Event event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
// Only the scancode is filled in and the key symbol stays zero, so these tests tell keys apart by
// their physical position.
SDL_Event key(SDL_Scancode sc) {
    SDL_Event e = event(SDL_KEYDOWN);
    e.key.keysym.scancode = sc;
    return e;
}
// The axis stays zero, which is SDL_CONTROLLER_AXIS_LEFTX: this is the left stick pushed sideways.
// Values run from -32768 to 32767.
SDL_Event stick(Sint16 v) {
    SDL_Event e = event(SDL_CONTROLLERAXISMOTION);
    e.caxis.value = v;
    return e;
}

TEST(SchemeChooser, FollowsTheLastDrivingInput) {
    // `then` is the device expected once the event has been seen.
    struct Step {
        const char* what;
        SDL_Event e;
        Device then;
    };
    // The steps share one chooser, so their order matters. The finger steps put it back on Touch,
    // so that the key or pad step after them has something to change. Escape, the mouse click and
    // the resting stick come while it is on Touch, where counting them as driving keys would show;
    // 2000 is about 6 percent of the stick's travel.
    const std::vector<Step> steps = {
        {"a finger", event(SDL_FINGERDOWN), Device::Touch},
        {"Escape drives nothing", key(SDL_SCANCODE_ESCAPE), Device::Touch},
        {"a mouse click is no touch", event(SDL_MOUSEBUTTONDOWN), Device::Touch},
        {"a stick at rest", stick(2000), Device::Touch},
        {"the up arrow", key(SDL_SCANCODE_UP), Device::Keys},
        {"a finger again", event(SDL_FINGERDOWN), Device::Touch},
        {"a pad button", event(SDL_CONTROLLERBUTTONDOWN), Device::Keys},
        {"a finger", event(SDL_FINGERDOWN), Device::Touch},
        {"a stick pushed", stick(-20000), Device::Keys},
        {"a finger", event(SDL_FINGERDOWN), Device::Touch},
        {"Space", key(SDL_SCANCODE_SPACE), Device::Keys},
    };
    SchemeChooser chooser;
    EXPECT_EQ(chooser.device(), Device::Keys) << "a desktop starts with keys";
    Device before = chooser.device();
    for (const Step& s : steps) {
        // see() reports whether the device changed, not whether the event counted. The first
        // finger turns Keys into Touch and gives true; Escape leaves Touch in place and gives
        // false.
        EXPECT_EQ(chooser.see(s.e), s.then != before) << s.what;
        EXPECT_EQ(chooser.device(), s.then) << s.what;
        before = s.then;
    }
}

// The phone's tilt stand-in (Z, X and the right stick) is touch; a key let
// go, a stick at rest and the stick's other axis are not.
TEST(SchemeChooser, TiltingIsTouch) {
    // Key presses and releases use the same event member, so changing the type is enough to turn
    // one into the other.
    auto up = [](SDL_Scancode sc) {
        SDL_Event e = key(sc);
        e.type = SDL_KEYUP;
        return e;
    };
    // Overrides the left stick's axis that stick() leaves in place.
    auto right_stick = [](SDL_GameControllerAxis a, Sint16 v) {
        SDL_Event e = stick(v);
        e.caxis.axis = static_cast<Uint8>(a);
        return e;
    };
    struct Step {
        const char* what;
        SDL_Event e;
        Device then;
    };
    // "Z let go" and the resting right stick follow a step that ends on Keys, so a wrong switch to
    // Touch would show. The last step starts from Touch and expects Keys: pushing the right stick
    // up is not merely ignored, it counts as ordinary pad input.
    const std::vector<Step> steps = {
        {"X", key(SDL_SCANCODE_X), Device::Touch},
        {"the up arrow", key(SDL_SCANCODE_UP), Device::Keys},
        {"Z let go", up(SDL_SCANCODE_Z), Device::Keys},
        {"Z", key(SDL_SCANCODE_Z), Device::Touch},
        {"a pad button", event(SDL_CONTROLLERBUTTONDOWN), Device::Keys},
        {"the right stick at rest", right_stick(SDL_CONTROLLER_AXIS_RIGHTX, 3000), Device::Keys},
        {"the right stick pushed across", right_stick(SDL_CONTROLLER_AXIS_RIGHTX, -20000),
         Device::Touch},
        {"the right stick pushed up", right_stick(SDL_CONTROLLER_AXIS_RIGHTY, 20000), Device::Keys},
    };
    SchemeChooser chooser;
    for (const Step& s : steps) {
        // The return value is left unchecked here; the test above covers it.
        chooser.see(s.e);
        EXPECT_EQ(chooser.device(), s.then) << s.what;
    }
}

TEST(SchemeChooser, ASettingFixesTheScheme) {
    for (auto [setting, device] : {std::pair{SchemeSetting::Keyboard, Device::Keys},
                                   std::pair{SchemeSetting::Mobile, Device::Touch}}) {
        SchemeChooser chooser(setting);
        EXPECT_EQ(chooser.device(), device);
        // Under the Auto setting the finger would choose Touch and the arrow Keys, so whichever
        // device is fixed, one of the two events would move it if the setting did not hold.
        for (const SDL_Event& e : {event(SDL_FINGERDOWN), key(SDL_SCANCODE_UP)}) {
            EXPECT_FALSE(chooser.see(e));
            EXPECT_EQ(chooser.device(), device);
        }
    }
    // Names are matched exactly, capitals included: "mobile" is not "Mobile" and falls back to
    // Auto, as unknown text does here.
    EXPECT_EQ(scheme_setting_of("Keyboard"), SchemeSetting::Keyboard);
    EXPECT_EQ(scheme_setting_of("Mobile"), SchemeSetting::Mobile);
    EXPECT_EQ(scheme_setting_of(""), SchemeSetting::Auto);
    EXPECT_EQ(scheme_setting_of("mobile"), SchemeSetting::Auto);
}

TEST(SchemeChooser, TouchScreenStartsWithTouchThenFollows) {
    // Asking for touch first moves only the start of the Auto setting.
    struct Case {
        SchemeSetting setting;
        Device start;
    };
    // The second argument asks for touch first. With Keyboard the start is still Keys, so a fixed
    // setting outranks it.
    for (const Case& c :
         {Case{SchemeSetting::Auto, Device::Touch}, Case{SchemeSetting::Keyboard, Device::Keys},
          Case{SchemeSetting::Mobile, Device::Touch}})
        EXPECT_EQ(SchemeChooser(c.setting, true).device(), c.start);
    SchemeChooser chooser(SchemeSetting::Auto, true);
    // True because the chooser began on Touch; one that started on Keys would report no change for
    // the same arrow.
    EXPECT_TRUE(chooser.see(key(SDL_SCANCODE_UP)));
    EXPECT_EQ(chooser.device(), Device::Keys);
}

}  // namespace
}  // namespace hp::frontend
