/*
 * Produces two timelines for the traffic tests to compare: the marks a controller should cause and
 * those a running scene does cause. The flow builders append expected marks from a start time and
 * return the time at which the next flow starts, so calls can be chained. On the recording side,
 * build creates the scene, heads made by car_head and people_head register their lamps and event
 * listeners, and run_until and frames sample the lamps after a frame. Events are recorded as they
 * fire but lamps after the frame, so marks of one instant need sorted before a comparison.
 */
#include "traffic_fixture.hpp"

#include <algorithm>
#include <cctype>

#include "content/register_types.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::test {

void PrintTo(const Mark& m, std::ostream* os) {
    *os << "{" << m.time << ", " << m.head << ", " << m.what << ", " << (m.value ? "true" : "false")
        << "}";
}

// Value is not a sort key: marks equal in time, head and kind keep their recorded order, so an off
// followed by an on at one instant stays distinguishable from the reverse.
Timeline sorted(Timeline t) {
    std::stable_sort(t.begin(), t.end(), [](const Mark& a, const Mark& b) {
        if (a.time != b.time) return a.time < b.time;
        if (a.head != b.head) return a.head < b.head;
        return a.what < b.what;
    });
    return t;
}

// Lamp marks carry lower-case names such as red, so the prefix is enough to tell events apart.
Timeline events_only(const Timeline& t) {
    Timeline out;
    for (const Mark& m : t)
        if (m.what.starts_with("On")) out.push_back(m);
    return out;
}

Timeline of_head(const Timeline& t, std::string_view head) {
    Timeline out;
    for (const Mark& m : t)
        if (m.head == head) out.push_back(m);
    return out;
}

// Half-open, with both bounds lowered by the tolerance: a mark a rounding error below 10 belongs
// to the window starting at 10, not to the one ending there.
Timeline between(const Timeline& t, double from, double to) {
    Timeline out;
    for (const Mark& m : t)
        if (m.time >= from - 1e-9 && m.time < to - 1e-9) out.push_back(m);
    return out;
}

Timeline shifted(const Timeline& t, double by) {
    Timeline out = t;
    for (Mark& m : out) m.time += by;
    return out;
}

// Expects the lamps to be lit at s and leaves them dark after toggle 6, so callers add no dark
// mark of their own. The result is the end of the whole blink, not the time of the last toggle.
double blink_lamps(Timeline& t, double s,
                   const std::vector<std::pair<std::string, std::string>>& lamps) {
    // Toggle 1 lights what is already lit; then off, on, off, on, off.
    for (int k = 2; k <= 6; ++k)
        for (const auto& [head, lamp] : lamps)
            t.push_back({s + k * kToggle, head, lamp, k % 2 == 1});
    return s + kBlink;
}

// Toggle 1 is included, unlike in blink_lamps, because a full switch announces its value even when
// the lamp does not change.
double blink_people_events(Timeline& t, double s, const std::vector<std::string>& heads) {
    for (int k = 1; k <= 6; ++k)
        for (const auto& head : heads)
            t.push_back({s + k * kToggle, head, "OnPeopleGreenChanged", k % 2 == 1});
    return s + kBlink;
}

namespace {
std::string lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
void marks(Timeline& t, double at, const std::vector<std::string>& heads, const std::string& what,
           bool value) {
    for (const auto& h : heads) t.push_back({at, h, what, value});
}
std::vector<std::pair<std::string, std::string>> lamps(const std::vector<std::string>& heads,
                                                       const std::string& lamp) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& h : heads) out.emplace_back(h, lamp);
    return out;
}
}  // namespace

// Time 0, because red is switched on during creation and build samples the lamps before the first
// frame.
void created_red(Timeline& t, const std::vector<std::string>& heads) {
    marks(t, 0, heads, "red", true);
}

// Started at 10 with the default timing, green comes at 11, the blink ends at 17.75, red returns
// at 18.75 and the next flow starts at 19.75.
double car_flow(Timeline& t, double s, const std::vector<std::string>& heads, bool with_arrow) {
    const Timing g;
    marks(t, s, heads, "yellow", true);
    const double green = s + g.yellowTime;
    marks(t, green, heads, "red", false);
    marks(t, green, heads, "yellow", false);
    marks(t, green, heads, "green", true);
    marks(t, green, heads, "OnCarGreenChanged", true);
    auto blinking = lamps(heads, "green");
    if (with_arrow) {
        marks(t, green, heads, "arrow", true);
        marks(t, green, heads, "OnArrowChanged", true);
        auto arrows = lamps(heads, "arrow");
        // Arrows join the same blink, so both lamps toggle at the same instants.
        blinking.insert(blinking.end(), arrows.begin(), arrows.end());
    }
    const double end = blink_lamps(t, green + g.greenTime, blinking);
    marks(t, end, heads, "OnCarGreenChanged", false);
    if (with_arrow) marks(t, end, heads, "OnArrowChanged", false);
    marks(t, end, heads, "yellow", true);
    const double red = end + g.yellowTime;
    marks(t, red, heads, "yellow", false);
    marks(t, red, heads, "red", true);
    return red + g.redTime;
}

// Has no yellow or red marks, since those lamps do not change here. Started at 10, the arrow ends
// at 16.75 and the next flow starts at 17.75.
double arrow_flow(Timeline& t, double s, const std::vector<std::string>& heads) {
    const Timing g;
    marks(t, s, heads, "arrow", true);
    marks(t, s, heads, "OnArrowChanged", true);
    const double end = blink_lamps(t, s + g.arrowTime, lamps(heads, "arrow"));
    marks(t, end, heads, "OnArrowChanged", false);
    return end + g.redTime;
}

double people_flow(Timeline& t, double s, const std::vector<std::string>& heads) {
    const Timing g;
    marks(t, s, heads, "red", false);
    marks(t, s, heads, "green", true);
    marks(t, s, heads, "OnPeopleGreenChanged", true);
    const double end = blink_lamps(t, s + g.peopleTime, lamps(heads, "green"));
    marks(t, end, heads, "OnPeopleGreenChanged", false);
    marks(t, end, heads, "red", true);
    return end + g.redTime;
}

// field depends on this registration, so a fixture that overrides SetUp must call this one.
void TrafficTest::SetUp() {
    register_all_types();
}

// Creation steps run when the batch ends, after the callback has wired everything. Sampling then
// catches lamps lit during creation.
void TrafficTest::build(const std::function<void()>& scene) {
    engine.begin_batch();
    scene();
    engine.end_batch();
    sample_lamps();
}

MeshRenderer& TrafficTest::add_lamp(GameObject& head, const std::string& lamp) {
    GameObject& o = object(lamp, &head);
    auto& r = o.add_component<MeshRenderer>();
    Assets& assets = engine.service<Assets>();
    // The order is fixed: lit and sample_lamps read the glass at index 1.
    r.set_materials({assets.get<Material>(kLampBody), assets.get<Material>(kLampGlass)});
    // Registered as dark, so a lamp already lit at the first sample yields a mark.
    lamps_.push_back({head.name(), lamp, Ref<MeshRenderer>(r), false});
    return r;
}

ViewCarSemaphore& TrafficTest::car_head(const std::string& name) {
    GameObject& o = object(name);
    ViewCarSemaphore& h = o.add_component<ViewCarSemaphore>();
    Assets& assets = engine.service<Assets>();
    h.mshR = &add_lamp(o, "Red");
    h.mshY = &add_lamp(o, "Yellow");
    h.mshG = &add_lamp(o, "Green");
    h.mshA = &add_lamp(o, "Arrow");
    h.redG = assets.get<Texture>("RedGlow");
    h.yellowG = assets.get<Texture>("YellowGlow");
    h.greenG = assets.get<Texture>("GreenGlow");
    h.arrowG = assets.get<Texture>("ArrowGlow");
    // Subscribes before the caller gets the head, so the recorder runs ahead of listeners added
    // later.
    record(h);
    return h;
}

ViewPeopleSemaphore& TrafficTest::people_head(const std::string& name) {
    GameObject& o = object(name);
    ViewPeopleSemaphore& h = o.add_component<ViewPeopleSemaphore>();
    Assets& assets = engine.service<Assets>();
    h.mshR = &add_lamp(o, "Red");
    h.mshG = &add_lamp(o, "Green");
    h.redG = assets.get<Texture>("WalkerRedGlow");
    h.greenG = assets.get<Texture>("WalkerGreenGlow");
    record(h);
    return h;
}

MeshRenderer& TrafficTest::lamp_renderer(const Component& head, const std::string& lamp) {
    GameObject* o = head.game_object().find(lamp);
    EXPECT_TRUE(o) << "no lamp " << lamp;
    return *o->get_component<MeshRenderer>();
}

// Tests the glow keyword, not the image, which stays in place on a dark lamp.
bool TrafficTest::lit(const Component& head, const std::string& lamp) {
    return lamp_renderer(head, lamp).materials().at(1)->IsKeywordEnabled("_EMISSION");
}

void TrafficTest::sample_lamps() {
    for (WatchedLamp& l : lamps_) {
        // The lamp's renderer may have been removed with its head.
        if (!l.renderer) continue;
        const bool now = l.renderer->materials().at(1)->IsKeywordEnabled("_EMISSION");
        // Compares with the previous sample, so a lamp switched on and off again between two
        // samples leaves no mark.
        if (now != l.lit) timeline.push_back({engine.time(), l.head, lower(l.lamp), now});
        l.lit = now;
    }
}

void TrafficTest::record(ViewCarSemaphore& h) {
    std::string name = h.game_object().name();
    // The name is captured by value because the local is gone when the event fires.
    h.OnCarGreenChanged.subscribe([this, name](bool v) {
        timeline.push_back({engine.time(), name, "OnCarGreenChanged", v});
    });
    h.OnArrowChanged.subscribe([this, name](bool v) {
        timeline.push_back({engine.time(), name, "OnArrowChanged", v});
    });
}

void TrafficTest::record(ViewPeopleSemaphore& h) {
    std::string name = h.game_object().name();
    h.OnPeopleGreenChanged.subscribe([this, name](bool v) {
        timeline.push_back({engine.time(), name, "OnPeopleGreenChanged", v});
    });
}

// Stops at the first frame that reaches t within the tolerance; does nothing if that time has
// already passed.
void TrafficTest::run_until(double t, double dt) {
    while (engine.time() < t - 1e-9) {
        engine.frame(dt);
        sample_lamps();
    }
}

void TrafficTest::frames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
        engine.frame(dt);
        sample_lamps();
    }
}

// An unknown type or field fails the test and yields null JSON. The scene context lets references
// be written by name, as in the ref entry for B.
nlohmann::json TrafficTest::field(const Component& c, const std::string& name) {
    const TypeInfo* type = type_registry().type_of(c);
    if (!type) ADD_FAILURE() << "type not registered";
    const FieldInfo* f = type ? type->field(name) : nullptr;
    if (!f) {
        ADD_FAILURE() << "no field " << name;
        return nullptr;
    }
    SceneContext ctx(engine);
    return f->get(c, ctx);
}

}  // namespace hp::test
