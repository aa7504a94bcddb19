// Traffic lights at city scale: 1,000 junctions (250 of each controller kind)
// with their signal heads and 2,000 stop zones, no agents, run for 10 simulated
// minutes (30,000 frames of 0.02 s).
//
// Ratios to read from one run:
//   TrafficFrame / EmptyFrame_SameObjectCount   the junctions' frame against a frame of the
//                                               same number of bare objects
//   TrafficFrame / EmptyFrame_SameUpdateCount   ... against the same object count with one
//                                               empty per-frame behaviour per controller: what
//                                               the frame loop costs the controllers anyway
// TrafficOverUpdateVisits interleaves TrafficFrame with EmptyFrame_SameUpdateCount (one
// frame of each per iteration, thread CPU time less the clock's own cost, which an empty
// interval timed after each pair measures) and sets the goal ratio
// traffic_per_update_visits as a counter.
// Counters of TrafficFrame:
//   live_blocks_minute1_to_10   heap blocks alive after minute 10 minus after minute 1
//   live_blocks_minute5_to_10   ... after minute 10 minus after minute 5 (flat: 0)
//   sequences_max               timed sequences alive at once (at most one per controller)

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "content/register_types.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "support/interleave.hpp"
#include "support/live_blocks.hpp"
#include "traffic/one_way_semaphore_system.hpp"
#include "traffic/semaphore_movement_side.hpp"
#include "traffic/standard_semaphore_system.hpp"
#include "traffic/t_semaphore_system.hpp"
#include "traffic/together_arrow_semaphore_system.hpp"

namespace {

using namespace hp;

constexpr int kJunctionsPerKind = 250;
constexpr double kFrame = 0.02;
constexpr int kFrames = 30'000;  // 10 minutes
constexpr int kFramesPerMinute = 3'000;

// Builds the junctions into `engine`; returns the number of objects made.
class CityBuilder {
  public:
    explicit CityBuilder(Engine& engine) : engine_(engine), assets_(engine.service<Assets>()) {}

    void build() {
        engine_.begin_batch();
        for (int i = 0; i < kJunctionsPerKind; ++i) {
            one_way(i);
            two_way<StandardSemaphoreSystem>(i);
            two_way<TogetherArrowSemaphoreSystem>(i);
            t_junction(i);
        }
        engine_.end_batch();
    }

  private:
    template <class C>
    void settings(C& c) {
        c.greenTime = 10;
        c.yellowTime = 2;
        c.redTime = 1;
        c.peopleTime = 8;
        c.blink.flickRate = 0.5f;
        c.blink.maxFlickCount = 3;
        if constexpr (requires { c.arrowTime; }) c.arrowTime = 6;
    }
    MeshRenderer& lamp(GameObject& head, const char* name) {
        auto& r = engine_.create_object(name, &head).add_component<MeshRenderer>();
        r.set_materials({assets_.get<Material>("Housing"), assets_.get<Material>("Lamp")});
        return r;
    }
    Ref<ViewCarSemaphore> car(GameObject& junction) {
        GameObject& o = engine_.create_object("Car", &junction);
        auto& h = o.add_component<ViewCarSemaphore>();
        h.mshR = &lamp(o, "Red");
        h.mshY = &lamp(o, "Yellow");
        h.mshG = &lamp(o, "Green");
        h.mshA = &lamp(o, "Arrow");
        h.redG = assets_.get<Texture>("RedGlow");
        h.yellowG = assets_.get<Texture>("YellowGlow");
        h.greenG = assets_.get<Texture>("GreenGlow");
        h.arrowG = assets_.get<Texture>("ArrowGlow");
        return &h;
    }
    Ref<ViewPeopleSemaphore> people(GameObject& junction) {
        GameObject& o = engine_.create_object("People", &junction);
        auto& h = o.add_component<ViewPeopleSemaphore>();
        h.mshR = &lamp(o, "Red");
        h.mshG = &lamp(o, "Green");
        h.redG = assets_.get<Texture>("StandGlow");
        h.greenG = assets_.get<Texture>("WalkGlow");
        return &h;
    }
    void zone(GameObject& junction, Ref<ViewCarSemaphore> c, Ref<ViewPeopleSemaphore> p) {
        GameObject& o = engine_.create_object("Zone", &junction);
        o.set_tag("PeopleSemaphore");
        o.add_component<Collider>().isTrigger = true;
        auto& z = o.add_component<SemaphoreMovementSide>();
        z.carSemaphores = {c};
        z.peopleSemaphores = {p};
    }
    GameObject& junction(int i, const char* kind) {
        GameObject& o = engine_.create_object(std::string(kind) + std::to_string(i));
        o.add_component<Collider>().isTrigger = true;
        return o;
    }
    void one_way(int i) {
        GameObject& j = junction(i, "OneWay");
        auto& c = j.add_component<OneWaySemaphoreSystem>();
        settings(c);
        c.firstWayCarLights = {car(j), car(j)};
        c.allPeopleLights = {people(j), people(j)};
        zone(j, c.firstWayCarLights[0], c.allPeopleLights[0]);
        zone(j, c.firstWayCarLights[1], c.allPeopleLights[1]);
    }
    template <class C>
    void two_way(int i) {
        GameObject& j = junction(i, "TwoWay");
        auto& c = j.add_component<C>();
        settings(c);
        c.blockFirstWay = i % 2 == 0;
        c.firstWayCarLights = {car(j), car(j)};
        c.secondWayCarLights = {car(j), car(j)};
        c.allPeopleLights = {people(j), people(j), people(j), people(j)};
        zone(j, c.firstWayCarLights[0], c.allPeopleLights[0]);
        zone(j, c.secondWayCarLights[0], c.allPeopleLights[1]);
    }
    void t_junction(int i) {
        GameObject& j = junction(i, "T");
        auto& c = j.add_component<TSemaphoreSystem>();
        settings(c);
        c.firstWayCarLights = {car(j), car(j)};
        c.secondWayCarLights = {car(j), car(j)};
        c.firstWayPeopleLights = {people(j), people(j)};
        c.secondWayPeopleLights = {people(j), people(j)};
        zone(j, c.firstWayCarLights[0], c.secondWayPeopleLights[0]);
        zone(j, c.secondWayCarLights[0], c.firstWayPeopleLights[0]);
    }

    Engine& engine_;
    Assets& assets_;
};

std::size_t g_city_objects = 0;

std::unique_ptr<Engine> make_city() {
    register_all_types();
    auto engine = std::make_unique<Engine>();
    engine->set_fixed_delta_time(0);  // no agents: nothing to step
    CityBuilder(*engine).build();
    engine->frame(kFrame);  // start: every controller opens its first flow
    g_city_objects = engine->object_count();
    return engine;
}

void TrafficFrame(benchmark::State& state) {
    auto engine = make_city();
    std::size_t sequences_max = 0;
    long long minute1 = 0, minute5 = 0;
    int frame = 0;
    for (auto _ : state) {
        engine->frame(kFrame);
        ++frame;
        if (frame == kFramesPerMinute) minute1 = hp::bench::live_blocks.load();
        if (frame == 5 * kFramesPerMinute) minute5 = hp::bench::live_blocks.load();
        sequences_max = std::max(sequences_max, engine->scheduler().live_count());
    }
    const long long end = hp::bench::live_blocks.load();
    state.counters["objects"] = static_cast<double>(engine->object_count());
    state.counters["sequences_max"] = static_cast<double>(sequences_max);
    state.counters["live_blocks_minute1_to_10"] = static_cast<double>(end - minute1);
    state.counters["live_blocks_minute5_to_10"] = static_cast<double>(end - minute5);
}
BENCHMARK(TrafficFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The same number of objects, bare.
void EmptyFrame_SameObjectCount(benchmark::State& state) {
    if (g_city_objects == 0) make_city();
    Engine engine;
    engine.set_fixed_delta_time(0);
    for (std::size_t i = 0; i < g_city_objects; ++i) engine.create_object("O");
    engine.frame(kFrame);
    for (auto _ : state) engine.frame(kFrame);
    state.counters["objects"] = static_cast<double>(engine.object_count());
}
BENCHMARK(EmptyFrame_SameObjectCount)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

// External linkage, so the update is a real call as a controller's is.
namespace traffic_bench {
class EmptyUpdate final : public hp::Behaviour {
  public:
    void update() override;
};
void EmptyUpdate::update() {}
}  // namespace traffic_bench

namespace {

// The same number of objects, one in every 31 with an empty update: as many
// per-frame behaviours as the city has controllers.
std::unique_ptr<Engine> make_update_visits() {
    if (g_city_objects == 0) make_city();
    const std::size_t controllers = 4 * kJunctionsPerKind;
    const std::size_t stride = g_city_objects / controllers;
    auto engine = std::make_unique<Engine>();
    engine->set_fixed_delta_time(0);
    for (std::size_t i = 0; i < g_city_objects; ++i) {
        GameObject& o = engine->create_object("O");
        if (i % stride == 0 && i / stride < controllers)
            o.add_component<traffic_bench::EmptyUpdate>();
    }
    engine->frame(kFrame);
    return engine;
}

void EmptyFrame_SameUpdateCount(benchmark::State& state) {
    auto engine = make_update_visits();
    for (auto _ : state) engine->frame(kFrame);
    state.counters["objects"] = static_cast<double>(engine->object_count());
}
BENCHMARK(EmptyFrame_SameUpdateCount)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void TrafficOverUpdateVisits(benchmark::State& state) {
    auto city = make_city();
    auto visits = make_update_visits();
    hp::bench::interleave_net(
        state, "traffic_per_update_visits", [&] { city->frame(kFrame); },
        [&] { visits->frame(kFrame); });
}
BENCHMARK(TrafficOverUpdateVisits)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
