// SDL's keyboard, mouse, touch and text events, made by hand, reaching the
// engine's keys and pointer events (the input feed) and the widgets of the
// last frame (the command queue) through the game's door, with no window.
#include "frontend/input_bridge.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "content/engine_setup.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/render/engine_door.hpp"
#include "platform/render/ui_control.hpp"
#include "reference_scene.hpp"

namespace hp::frontend {
namespace {

// A button, a slider and a text box on a 400 x 300 screen.
constexpr const char* kScene = R"({
  "scene": "Bridge",
  "objects": [
    { "name": "Go", "components": [ { "type": "RectTransform", "rect": [10, 10, 100, 50] },
                                    { "type": "Image" }, { "type": "Button" } ] },
    { "name": "Volume", "components": [ { "type": "RectTransform", "rect": [10, 100, 200, 20] },
                                        { "type": "Slider", "minValue": 0, "maxValue": 10 } ] },
    { "name": "Name", "components": [ { "type": "RectTransform", "rect": [10, 200, 200, 40] },
                                      { "type": "InputField" } ] }
  ]
})";

SDL_Event key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The default device id 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID instead marks the
// event as one SDL derived from a touch.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                       Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// The left button is reported as held in every motion, even one sent after a release. A test that
// expects no drag then proves that the release ended it, not the button mask.
SDL_Event mouse_motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
    return e;
}

// SDL gives finger positions as fractions of the window from its top left corner, not in points,
// so y = 1 is the bottom edge and becomes 0 in engine pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The event holds its text in a fixed array, so the string is copied in, cut to fit if too long
// and always terminated.
SDL_Event text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    return e;
}

// Drives the bridge without a window. An event goes through the bridge into the feed and the
// command queue, and the door passes both to the engine. The bridge finds widgets in last_, which
// changes only in look() and frame(), so a test calls one of them when a later step must see a new
// focus or layout.
class Bridge : public ::testing::Test {
  protected:
    // The closing frame fills last_ with the scene's widgets; without it the first event would be
    // matched against an empty snapshot.
    Bridge() : engine_(make_engine({default_content_dir(), true})), door_(*engine_) {
        engine_->service<App>().set_screen_size(400, 300);
        engine_->load_scene(register_scene_text(
            *engine_, hp::test::in_reference_pixels(kScene, 300), "bridge.json"));
        frame();
    }

    // Window coordinates are half the engine's pixels (a high-DPI window
    // of 200 x 150 points). The event is handed over at once.
    void send(const SDL_Event& e) {
        // The two scales of 2 turn window points into engine pixels, and the height of 300 flips
        // y, which counts down in SDL and up in the engine: engine y = 300 - 2 * window y.
        bridge_.handle(e, feed_, commands_, last_, 2, 2, 300);
        door_.hand_over(feed_, commands_);
    }
    // The snapshot as the engine is now (no frame run).
    void look() { last_ = door_.snapshot(); }
    void frame() {
        door_.frame(0.02);
        look();
    }
    Input& input() { return engine_->service<Input>(); }
    std::vector<PointerEvent> pointers() {
        auto span = input().pointer_events();
        return {span.begin(), span.end()};
    }
    template <class T>
    T& component(const char* path) {
        return *engine_->find_path(path)->get_component<T>();
    }

    // Declared before the door, which is built from a reference to the engine, and so also
    // destroyed after it.
    std::unique_ptr<Engine> engine_;
    EngineDoor door_;
    InputFeed feed_;
    UiCommands commands_;
    FrameSnapshot last_;
    InputBridge bridge_;
};

// Several SDL keys may share one engine key: both enter keys are Return and both shifts LeftShift.
// A key the engine does not use gives nullopt.
TEST(KeyOf, EngineKeysForSdlKeys) {
    const std::vector<std::pair<SDL_Scancode, std::optional<Key>>> cases = {
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_H, Key::H},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Return},
        {SDL_SCANCODE_KP_ENTER, Key::Return},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::LeftShift},
        {SDL_SCANCODE_F1, std::nullopt},
        {SDL_SCANCODE_1, std::nullopt},
    };
    for (const auto& [sc, k] : cases) EXPECT_EQ(key_of(sc), k) << SDL_GetScancodeName(sc);
}

TEST_F(Bridge, KeysReachTheEngineWithoutRepeats) {
    send(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    send(key(SDL_KEYDOWN, SDL_SCANCODE_UP, true));
    frame();
    EXPECT_TRUE(input().get_key_down(Key::Up));
    // With no new event in between, this frame must keep the key held but drop its "went down"
    // state, which lasts a single frame.
    frame();
    EXPECT_TRUE(input().get_key(Key::Up));
    EXPECT_FALSE(input().get_key_down(Key::Up)) << "a held key's repeat is no new press";
    send(key(SDL_KEYUP, SDL_SCANCODE_UP));
    frame();
    EXPECT_TRUE(input().get_key_up(Key::Up));
    EXPECT_FALSE(input().get_key(Key::Up));
}

TEST_F(Bridge, TheMouseIsPointerZeroInEnginePixelsFromTheBottom) {
    int clicks = 0;
    component<Button>("Go").add_listener(*engine_->find_path("Go"), [&] { ++clicks; });
    // Window point (30, 130) of 150 rows: engine pixel (60, 300 - 260 = 40).
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 30, 130));
    // Still over the button, which spans x 10 to 110 and y 10 to 60: window (31, 131) is engine
    // (62, 300 - 262 = 38). Press and release on the same button make the click.
    send(mouse_motion(31, 131));
    send(mouse_button(SDL_MOUSEBUTTONUP, 31, 131));
    // The right button, and mouse events SDL makes from touches, are no pointer.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 30, 130, SDL_BUTTON_RIGHT));
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 30, 130, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    frame();
    auto events = pointers();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].position, (Vec2{60, 40}));
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(events[2].position, (Vec2{62, 38}));
    EXPECT_EQ(clicks, 1) << "the engine's routing clicks the button under the mouse";
}

// SDL's finger ids are arbitrary, so each new finger gets the lowest free pointer id, counting
// from 1 as 0 is the mouse. Finger 77 becomes 1 and finger 5 becomes 2; once 77 lifts, finger 9
// becomes 1.
TEST_F(Bridge, FingersArePointersOneTwoInTheOrderTheyWentDown) {
    send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 5, 0.25f, 1.0f));
    send(finger(SDL_FINGERMOTION, 5, 0.5f, 0.0f));
    send(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f));       // takes the free id 1 again
    send(finger(SDL_FINGERMOTION, 1234, 0.1f, 0.1f));  // a finger never down: nothing
    frame();
    auto events = pointers();
    // Six events were sent, and the motion of the unknown finger adds none.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].id, 1);
    EXPECT_EQ(events[0].position, (Vec2{200, 150}));
    EXPECT_EQ(events[1].id, 2);
    EXPECT_EQ(events[1].position, (Vec2{100, 0}));
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(events[2].position, (Vec2{200, 300}));
    EXPECT_EQ(events[3].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(events[3].id, 1);
    EXPECT_EQ(events[4].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(events[4].id, 1);
}

// Values are read straight after each send, with no frame run, because a slider is set through the
// command queue at hand-over. Engine x 110 is (110 - 10) / 200 = half of the track, so 5 on the
// range 0 to 10; x 410 lies past the right end and is clamped to 10.
TEST_F(Bridge, ASliderFollowsThePointerThatPressedIt) {
    // The slider spans engine x 10..210 at y 100..120: window y (300 - 110) / 2 = 95.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 55, 95));  // engine x 110: the middle
    EXPECT_FLOAT_EQ(component<Slider>("Volume").value(), 5);
    send(mouse_motion(205, 10));  // far right, far above: still this slider's drag
    EXPECT_FLOAT_EQ(component<Slider>("Volume").value(), 10);
    send(mouse_button(SDL_MOUSEBUTTONUP, 205, 10));
    // Engine x 10 is the slider's left end, so a drag still going on would set the value to 0.
    send(mouse_motion(5, 95));
    EXPECT_FLOAT_EQ(component<Slider>("Volume").value(), 10) << "released: no more drag";
}

TEST_F(Bridge, TextGoesIntoTheFocusedBoxAndNotToTheGame) {
    InputField& box = component<InputField>("Name");
    std::vector<std::string> submitted;
    box.end_edit().subscribe([&](const std::string& t) { submitted.push_back(t); });
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 50, 40));  // engine (100, 220): the box
    send(mouse_button(SDL_MOUSEBUTTONUP, 50, 40));
    // The press focused the box in the engine, but the bridge learns of it from the snapshot, so a
    // fresh one is needed before any text is sent.
    look();
    EXPECT_EQ(bridge_.typing(last_), widget_id(box));
    send(text("Kırş"));
    send(text("ğ"));
    EXPECT_EQ(box.text(), "Kırşğ");
    send(key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE));
    EXPECT_EQ(box.text(), "Kırş") << "one letter of two bytes";
    send(key(SDL_KEYDOWN, SDL_SCANCODE_H));
    frame();
    EXPECT_FALSE(input().get_key_down(Key::H)) << "typed keys are the box's";
    send(key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    EXPECT_EQ(submitted, std::vector<std::string>{"Kırş"});
    // last_ still dates from before Return and shows the box as focused, so the bridge itself has
    // to remember that the edit ended. The "x" sent next is dropped for the same reason.
    EXPECT_EQ(bridge_.typing(last_), 0u) << "ended at once, before the next frame";
    send(text("x"));
    look();
    EXPECT_EQ(box.text(), "Kırş") << "no box has the focus";
    EXPECT_EQ(last_.typing, 0u);
    // Escape leaves the box without submitting; so does a press elsewhere.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 50, 40));
    look();
    send(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    // Sent before a new snapshot is taken, so this letter too must be dropped on the bridge's own
    // knowledge that Escape ended the edit.
    send(text("y"));
    frame();
    EXPECT_FALSE(input().get_key_down(Key::Escape)) << "the box's Escape, not the game's";
    EXPECT_EQ(last_.typing, 0u);
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 50, 40));
    // Engine (380, 20) is outside all three widgets, so this press only takes the focus away.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 190, 140));
    look();
    EXPECT_EQ(last_.typing, 0u);
    EXPECT_EQ(box.text(), "Kırş");
    // Only Return submitted; leaving by Escape or by a press elsewhere added nothing to the list.
    EXPECT_EQ(submitted.size(), 1u);
}

}  // namespace
}  // namespace hp::frontend
