// UI widgets: pointer routing to the topmost widget, drags and releases,
// button clicks and bound calls, slider clamping and change calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui_events.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

// Runs UI widgets inside a working engine and compares what they report with the expected text or
// numbers. Pointer input is set between frames and reaches the widgets while a frame runs, so each
// pointer test follows its input with a frame before it checks anything. PointerLog turns the
// events of one widget into lines of a log shared by the fixture, and ClickProbe records the calls
// that buttons and sliders make by name. Slider and input field tests need no frame, because those
// widgets notify within the setter itself.
std::string at(Vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// Writes "Name.down@x,y", "Name.drag@x,y+dx,dy", "Name.up@x,y" and notes the
// frame phase in which the press arrived.
class PointerLog : public Behaviour {
  public:
    // Holds a reference, so the vector must outlive every event this component can still receive.
    explicit PointerLog(std::vector<std::string>& out) : out_(out) {}
    FramePhase down_phase = FramePhase::Between;

    // Subscribes here and not in start, because a press can arrive before start has run. The name
    // is copied into the handlers once, so a later rename would not show in the log.
    void awake() override {
        EventTrigger& t = EventTrigger::on(game_object());
        std::string n = game_object().name();
        t.pointer_down.subscribe(*this, [this, n](Vec2 p) {
            down_phase = engine().phase();
            out_.push_back(n + ".down@" + at(p));
        });
        // The second argument is the movement since the previous pointer position, not since the
        // press: 60,60 to 150,150 to 160,140 logs +90,90 and then +10,-10.
        t.drag.subscribe(*this, [this, n](Vec2 p, Vec2 d) {
            out_.push_back(n + ".drag@" + at(p) + "+" + at(d));
        });
        t.pointer_up.subscribe(*this, [this, n](Vec2 p) { out_.push_back(n + ".up@" + at(p)); });
    }
    void start() override { out_.push_back(game_object().name() + ".start"); }

  private:
    std::vector<std::string>& out_;
};

// The receiver of bound calls.
class ClickProbe : public Behaviour {
  public:
    std::vector<std::string> calls;
    void Hit(int n, std::string s) { calls.push_back("Hit(" + std::to_string(n) + "," + s + ")"); }
    // std::to_string writes six decimals, so the first four characters turn 0.250000 into 0.25 and
    // 1.000000 into 1.00.
    void Value(float v) { calls.push_back("Value(" + std::to_string(v).substr(0, 4) + ")"); }
    // Makes both methods reachable by name, which the "ClickProbe.Hit" and "ClickProbe.Value"
    // bindings depend on.
    static void reflect(TypeBuilder<ClickProbe>& t) {
        t.op("Hit", &ClickProbe::Hit).op("Value", &ClickProbe::Value);
    }
};

class UiTest : public ServicesTest {
  protected:
    // A fixture is built for every test, while the registry may already know the type from an
    // earlier one, so it is added only when the lookup by name finds nothing.
    UiTest() {
        if (!type_registry().find("ClickProbe"))
            type_registry().add<ClickProbe, Behaviour>("ClickProbe");
    }
    std::vector<std::string> log;

    GameObject& logged(std::string name, Rect rect, GameObject* parent = nullptr) {
        GameObject& o = widget(std::move(name), rect, parent);
        o.add_component<PointerLog>(log);
        return o;
    }
    // Press and release fall in separate frames, so the press has been fully handled before the
    // release arrives.
    void press_release(Vec2 down, Vec2 up) {
        input().pointer_down(down);
        frames(1);
        input().pointer_up(up);
        frames(1);
    }
};

TEST_F(UiTest, PressGoesToTopmostWidgetWhichGetsDragAndRelease) {
    logged("Back", {0, 0, 200, 200});
    // Created after Back and overlapping it, so Front is the one on top at 60,60. The [0] only
    // dereferences the returned pointer.
    auto& front = logged("Front", {50, 50, 50, 50}).get_component<PointerLog>()[0];
    logged("Hidden", {0, 0, 500, 500}).set_active(false);  // inactive: never a target
    frames(1);
    // Drops the ".start" lines of the first frame, leaving pointer events alone to compare.
    log.clear();

    input().pointer_down({60, 60});
    frames(1);
    EXPECT_EQ(front.down_phase, FramePhase::Start);
    input().pointer_move({150, 150});  // leaves Front: the drag still goes there
    input().pointer_move({160, 140});
    frames(1);
    input().pointer_up({160, 140});
    frames(1);
    // Both events are queued before one frame, which must deliver them in order without losing
    // either.
    input().pointer_down({10, 190});
    input().pointer_up({10, 190});
    frames(1);
    // The press picks the target for the whole gesture. Since it hit nothing, the move and release
    // over Front at 60,60 add no lines.
    input().pointer_down({300, 300});  // over nothing
    input().pointer_move({60, 60});
    input().pointer_up({60, 60});
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Front.down@60,60", "Front.drag@150,150+90,90",
                                             "Front.drag@160,140+10,-10", "Front.up@160,140",
                                             "Back.down@10,190", "Back.up@10,190"}));
}

TEST_F(UiTest, PointerEventsArriveAtStepTwoBeforeStart) {
    logged("Pad", {0, 0, 100, 100});
    // No frame has run yet, so start is still pending when the press is delivered.
    input().pointer_down({5, 5});
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad.down@5,5", "Pad.start"}));
}

TEST_F(UiTest, AWidgetGoneSinceThePressGetsNothingMore) {
    GameObject& pad = logged("Pad", {0, 0, 100, 100});
    GameObject& other = logged("Other", {0, 0, 100, 100}, nullptr);
    frames(1);
    log.clear();
    input().pointer_down({5, 5});
    frames(1);
    // Other took the press. The following move and release lie over Pad too, but must not fall
    // through to it, since Pad was never pressed.
    engine.destroy(other);
    input().pointer_move({6, 6});
    input().pointer_up({6, 6});
    frames(1);
    // A disabled trigger hears nothing either.
    pad.get_component<EventTrigger>()->set_enabled(false);
    input().pointer_down({5, 5});
    input().pointer_up({5, 5});
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Other.down@5,5"}));
}

struct ClickCase {
    const char* name;
    Vec2 down, up;
    // Two independent switches: either one being false is enough to stop the click.
    bool interactable, enabled;
    bool clicked;
};

TEST_F(UiTest, AButtonIsClickedByAPressReleasedOverIt) {
    const std::vector<ClickCase> cases = {
        {"press and release on it", {20, 20}, {30, 30}, true, true, true},
        {"on its label (a child widget)", {45, 45}, {45, 45}, true, true, true},
        {"released elsewhere", {20, 20}, {300, 300}, true, true, false},
        {"pressed elsewhere", {300, 300}, {20, 20}, true, true, false},
        {"not interactable", {20, 20}, {20, 20}, false, true, false},
        {"disabled", {20, 20}, {20, 20}, true, false, false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case keeps widgets and pointer state of one case out of the
        // next.
        Engine e;
        int clicks = 0;
        GameObject& b = e.create_object("Button");
        b.add_component<RectTransform>().rect = {0, 0, 100, 50};
        Button& button = b.add_component<Button>();
        button.interactable = c.interactable;
        button.set_enabled(c.enabled);
        button.onClick.add("count", [&] { ++clicks; });
        GameObject& label = e.create_object("Label", &b);
        // Covers x 40 to 60 and y 40 to 50, so the case at 45,45 hits the label first and the
        // click has to find its way up to the button that is its parent.
        label.add_component<RectTransform>().rect = {40, 40, 20, 10};
        label.add_component<Text>().text = "Play";
        Input& in = e.service<Input>();
        in.pointer_down(c.down);
        e.frame(0.02);
        in.pointer_up(c.up);
        e.frame(0.02);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    }
}

TEST_F(UiTest, ClickRunsBoundCallsWithArgumentsThenListeners) {
    GameObject& target = object("Target");
    auto& probe = target.add_component<ClickProbe>();
    GameObject& b = widget("Play", {0, 0, 100, 50});
    Button& button = b.add_component<Button>();
    // The binding is given as JSON: an object name, a Type.Method name and the arguments in
    // parameter order, so [3, "go"] becomes Hit(3,go).
    set_field(button, "Button", "onClick",
              R"([{ "target": "Target", "call": "ClickProbe.Hit", "args": [3, "go"] },
                  { "target": "Target", "call": "ClickProbe.Hit", "args": [4, "again"] }])");
    std::vector<std::string> order;
    GameObject& listener_owner = object("Listener");
    auto& owner = listener_owner.add_component<ClickProbe>();
    // Records how many bound calls had been made when the listener ran. A listener running first
    // would note 0, one running between them 1.
    button.add_listener(
        owner, [&] { order.push_back("listener after " + std::to_string(probe.calls.size())); });

    press_release({10, 10}, {10, 10});
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit(3,go)", "Hit(4,again)"}));
    EXPECT_EQ(order, (std::vector<std::string>{"listener after 2"}));
    // Reading the field gives readable descriptions, not the JSON written above. The js delimiter
    // is needed because the text contains a parenthesis followed by a quote, which would end a
    // plain raw string.
    EXPECT_EQ(get_field(button, "Button", "onClick"),
              json::parse(
                  R"js(["Target: ClickProbe.Hit(3, go)", "Target: ClickProbe.Hit(4, again)"])js"));

    // A listener ends with its owner; a non-interactable button runs nothing.
    engine.destroy(listener_owner);
    EXPECT_TRUE(button.click());
    EXPECT_EQ(order.size(), 1u);
    button.interactable = false;
    EXPECT_FALSE(button.click());
    // Two calls from the press and two from the first click(); the refused click adds none.
    EXPECT_EQ(probe.calls.size(), 4u);
}

// A click delivered at step 2 may be the first to ask for a service (a
// store, the app); the frame goes on with the new service in place.
struct LateService : Service {
    // Counts only frames that begin after the service exists.
    int frames_begun = 0;
    void frame_begin() override { ++frames_begun; }
};
struct LateService2 : Service {};
struct LateService3 : Service {};
struct LateService4 : Service {};

TEST_F(UiTest, AClickMayCreateTheFirstInstanceOfAService) {
    input();
    // Gives the frame another service to visit after Input, so the walk has to continue correctly
    // once the click has added four more.
    engine.service<Assets>();  // a service after Input in the frame's order
    GameObject& b = widget("Open", {0, 0, 100, 50});
    Button& button = b.add_component<Button>();
    button.onClick.add("services", [this] {
        engine.service<LateService>();
        engine.service<LateService2>();
        engine.service<LateService3>();
        engine.service<LateService4>();
    });
    press_release({10, 10}, {10, 10});
    frames(1);
    ASSERT_NE(engine.find_service<LateService>(), nullptr);
    // The release creates the service in the middle of the second frame, so only the third frame
    // begins with it in place.
    EXPECT_EQ(engine.find_service<LateService>()->frames_begun, 1);
}

struct SliderCase {
    float min, max, set, expected;
};

TEST_F(UiTest, SliderValueStaysInItsRange) {
    // The rows with 5 and -5 have the limits reversed: the value is still held between the lower
    // and the higher one, so 7 gives 5 and -7 gives -5.
    const std::vector<SliderCase> cases = {
        {0, 1, 0.5f, 0.5f}, {0, 1, 2, 1},  {0, 1, -3, 0},   {10, 20, 0, 10},
        {10, 20, 25, 20},   {5, -5, 7, 5}, {5, -5, -7, -5}, {0, 100, 42.5f, 42.5f},
    };
    GameObject& o = object("S");
    for (const SliderCase& c : cases) {
        Slider& s = o.add_component<Slider>();
        s.set_min_value(c.min);
        s.set_max_value(c.max);
        s.set_value(c.set);
        EXPECT_FLOAT_EQ(s.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
        engine.destroy(s);
    }
    Slider& whole = o.add_component<Slider>();
    whole.set_max_value(10);
    whole.wholeNumbers = true;
    // Whole numbers round to the nearest, so 3.6 becomes 4 and is not cut to 3.
    whole.set_value(3.6f);
    EXPECT_FLOAT_EQ(whole.value(), 4);
}

TEST_F(UiTest, SliderChangesInvokeTheBoundCallWithTheValue) {
    GameObject& target = object("Target");
    auto& probe = target.add_component<ClickProbe>();
    GameObject& o = object("Volume");
    Slider& s = o.add_component<Slider>();
    set_field(s, "Slider", "onValueChanged",
              R"([{ "target": "Target", "call": "ClickProbe.Value" }])");
    std::vector<float> heard;
    s.add_listener(probe, [&](float v) { heard.push_back(v); });

    s.set_value(0.25f);
    s.set_value(0.25f);  // no change, no call
    s.set_value(7);      // clamped to 1
    s.set_value_without_notify(0.5f);
    s.set_max_value(0.4f);                   // re-clamps: 0.5 -> 0.4
    set_field(s, "Slider", "value", "0.1");  // a script's `set` notifies too
    // The silent 0.5 is missing here, yet it was stored: lowering the maximum to 0.4 could not
    // otherwise have produced a change from 0.25 or 1.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Value(0.25)", "Value(1.00)", "Value(0.40)",
                                                     "Value(0.10)"}));
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1, 0.4f, 0.1f}));
}

TEST_F(UiTest, SliderFieldsSetWhileBuildingTellNoOneInAnyOrder) {
    engine.begin_batch();
    GameObject& target = object("Target");
    auto& probe = target.add_component<ClickProbe>();
    GameObject& o = object("Xp");
    Slider& s = o.add_component<Slider>();
    set_field(s, "Slider", "onValueChanged",
              R"([{ "target": "Target", "call": "ClickProbe.Value" }])");
    // The maximum is still the default 1 at this point. Clamping at once would cut 70 to 1, so the
    // range must not be applied until the batch has set all three fields.
    set_field(s, "Slider", "value", "70");
    set_field(s, "Slider", "minValue", "50");
    set_field(s, "Slider", "maxValue", "100");
    engine.end_batch();
    EXPECT_FLOAT_EQ(s.value(), 70);
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_EQ(get_field(s, "Slider", "value"), json(70.0f));
}

TEST_F(UiTest, InputFieldTellsItsListeners) {
    GameObject& o = object("Plate");
    auto& owner = o.add_component<ClickProbe>();
    InputField& f = o.add_component<InputField>();
    std::vector<std::string> heard;
    f.value_changed().subscribe(owner,
                                [&](const std::string& t) { heard.push_back("change " + t); });
    f.end_edit().subscribe(owner, [&](const std::string& t) { heard.push_back("end " + t); });
    set_field(f, "InputField", "text", R"("34 HP 01")");
    // The same text again is no change, so only one "change" line is expected; submit then reports
    // the current text as "end".
    f.set_text("34 HP 01");
    f.submit();
    EXPECT_EQ(heard, (std::vector<std::string>{"change 34 HP 01", "end 34 HP 01"}));
    EXPECT_EQ(get_field(f, "InputField", "text"), json("34 HP 01"));
}

}  // namespace
}  // namespace hp::test
