#pragma once

// Helpers for the traffic-light tests: junctions built in C++ inside one
// creation batch (as a scene load builds them), a recorder that writes every
// head event with its game time into a timeline, and builders for the
// timelines the light cycles should produce.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "traffic/view_car_semaphore.hpp"
#include "traffic/view_people_semaphore.hpp"

namespace hp::test {

// Every head's lamps share these assets, as heads built from one lamp model do.
inline constexpr const char* kLampBody = "SignalBody";
inline constexpr const char* kLampGlass = "SignalLamp";

// One entry of a timeline: at game time `time`, head `head` raised event
// `what` (OnCarGreenChanged, OnArrowChanged, OnPeopleGreenChanged) or its
// lamp `what` (red, yellow, green, arrow) went on or off.
struct Mark {
    double time;
    std::string head;
    std::string what;
    bool value;
    bool operator==(const Mark&) const = default;
};
void PrintTo(const Mark& m, std::ostream* os);
using Timeline = std::vector<Mark>;

// Sorted by time, then head, then what: the order inside one frame does not
// matter to a timeline.
Timeline sorted(Timeline t);
Timeline events_only(const Timeline& t);
Timeline of_head(const Timeline& t, std::string_view head);
Timeline between(const Timeline& t, double from, double to);
Timeline shifted(const Timeline& t, double by);

// Small settings whose boundaries fall exactly on frames of 0.25 s.
struct Timing {
    float yellowTime = 1;
    float greenTime = 2;
    float redTime = 1;
    float peopleTime = 2;
    float arrowTime = 2;
    float flickRate = 0.5f;
    int maxFlickCount = 3;
};
constexpr double kDt = 0.25;
// With kDt and the default Timing: a toggle every 0.75 s (the countdown must
// go below zero), six toggles, and the end one frame after the last.
constexpr double kToggle = 0.75;
constexpr double kBlink = 6 * kToggle + kDt;

// Builders of expected timelines. A blink period starts (StartFlick) at `s`;
// each appends the lamp marks it shows and returns the time of EndFlick.
double blink_lamps(Timeline& t, double s,
                   const std::vector<std::pair<std::string, std::string>>& lamps);
// Creation: every head's red lamp lit before the first frame.
void created_red(Timeline& t, const std::vector<std::string>& heads);
// Flows of the one-way and two-way controllers from their SetFlow at `s`;
// each returns the time of the next SetFlow. `with_arrow`: the
// arrow-together controller's car flow, green and arrow together.
double car_flow(Timeline& t, double s, const std::vector<std::string>& heads,
                bool with_arrow = false);
double arrow_flow(Timeline& t, double s, const std::vector<std::string>& heads);
double people_flow(Timeline& t, double s, const std::vector<std::string>& heads);
// T-junction all-pedestrian blink: the full switch, so an event per toggle.
double blink_people_events(Timeline& t, double s, const std::vector<std::string>& heads);

class TrafficTest : public ::testing::Test {
  public:
    // Declared before the engine, whose teardown still runs hooks.
    Timeline timeline;
    Timing timing;
    Engine engine;

    void SetUp() override;

    // Objects are created inside one batch; awake and on_enable run at its end.
    void build(const std::function<void()>& scene);
    // A head is an object with one child per lamp ("Red", "Yellow", "Green",
    // "Arrow"), each drawn with the materials [kLampBody, kLampGlass]. Its
    // events and its lamps (lit: "_EMISSION" on the renderer's material 1)
    // are recorded into the timeline.
    GameObject& object(std::string name, GameObject* parent = nullptr) {
        return engine.create_object(std::move(name), parent);
    }
    ViewCarSemaphore& car_head(const std::string& name);
    ViewPeopleSemaphore& people_head(const std::string& name);
    template <class C>
    C& controller(const std::string& name) {
        C& c = object(name).add_component<C>();
        apply_timing(c);
        return c;
    }
    template <class C>
    void apply_timing(C& c) const {
        c.yellowTime = timing.yellowTime;
        c.greenTime = timing.greenTime;
        c.redTime = timing.redTime;
        c.peopleTime = timing.peopleTime;
        c.blink.flickRate = timing.flickRate;
        c.blink.maxFlickCount = timing.maxFlickCount;
        if constexpr (requires { c.arrowTime; }) c.arrowTime = timing.arrowTime;
    }

    // Frames of `dt` until game time reaches `t`.
    void run_until(double t, double dt = kDt);
    void frames(int n, double dt = kDt);

    // A registered field of a component, read as the scripts read it.
    nlohmann::json field(const Component& c, const std::string& name);
    // The renderer of a head's lamp, and whether that lamp is lit now.
    static MeshRenderer& lamp_renderer(const Component& head, const std::string& lamp);
    static bool lit(const Component& head, const std::string& lamp);

  private:
    struct WatchedLamp {
        std::string head;
        std::string lamp;
        Ref<MeshRenderer> renderer;  // reads null once its head is destroyed
        bool lit;
    };
    std::vector<WatchedLamp> lamps_;

    MeshRenderer& add_lamp(GameObject& head, const std::string& lamp);
    // Writes a mark for every lamp that changed since the last sample.
    void sample_lamps();
    void record(ViewCarSemaphore& h);
    void record(ViewPeopleSemaphore& h);
};

}  // namespace hp::test
