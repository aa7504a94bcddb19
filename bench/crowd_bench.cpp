// A generated city with its population: 100 junctions (25 of each controller
// kind) with their signal heads, 200 stop zones, 200 walk paths carrying 500
// pedestrians (a kinematic root body with its trigger capsule and two bones
// with bodies of their own, a rag-doll knock-down each) and 200 AI cars on
// routes through the zones (at each junction a car that stops at its
// crossings, on its first way at even junctions and on its second at odd
// ones, and a striker), all on the physics world, run for 10 simulated
// minutes (30,000 frames of 0.02 s, one physics step each).
//
// Collision layers as in the crowd content (content/layers.json): bones on "Ragdoll", a
// figure's own trigger on "Pedestrian", stop zones and junction volumes on "TrafficZone",
// cars on "Vehicle". Besides the car of each junction that stops at its crossings, a
// second car (a striker) drives a route across a walk lane where no stop zone is, so
// pedestrians are knocked down (and replaced) at a steady rate. Junction i runs its lights
// with a green time of 10 + 0.5 (i mod 7) s, so the junctions do not switch together.
//
// Readings from one run:
//   CrowdFrame                  the frame; counter real_time_factor = simulated seconds per
//                               wall second (goal: 100, a frame in 200 us at most)
//   CrowdFrame_NoPhysics        the same city on an engine without a physics world: the
//                               agents walk and drive, the lights cycle, no body moves in
//                               Bullet and no trigger fires; counter physics_share = the part
//                               of CrowdFrame that the physics world adds
// Counters of CrowdFrame:
//   live_blocks_minute1_to_10   heap blocks alive after minute 10 minus after minute 1
//   live_blocks_minute5_to_10   ... after minute 10 minus after minute 5 (flat: about 0)
//   replaced                    replacements spawned for the pedestrians cars struck
//   walker_pose_hash            the walkers' positions at the end, hashed: two runs that
//                               knocked down and replaced the same walkers print the same
//
// CrowdScale/N: the city with N walkers (100 to 2,000) beside the same city with none,
// a frame of each in turn (thread CPU time), 1,500 frames: counters us_per_walker (the
// difference of the two frames over N), rtf (the city with N walkers) and, from 1,000
// walkers on, per_walker_vs_500 (its us_per_walker over the one at 500).
//
// CrowdWithOverWithoutPhysics: the two cities side by side, one frame of each in turn per
// iteration (thread CPU time), 6,000 frames: counter with_per_without_physics (goal: 3 or
// less) and each one's real-time factor, rtf_with_physics and rtf_without_physics.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "content/register_types.hpp"
#include "platform/engine/animation.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/population/ai_car.hpp"
#include "platform/population/move_path.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/spawn_point.hpp"
#include "platform/population/traffic_route.hpp"
#include "platform/population/walk_path.hpp"
#include "platform/reflect/layers_file.hpp"
#include "platform/reflect/prefab.hpp"
#include "support/interleave.hpp"
#include "support/live_blocks.hpp"
#include "traffic/npc_stats.hpp"
#include "traffic/one_way_semaphore_system.hpp"
#include "traffic/semaphore_movement_side.hpp"
#include "traffic/standard_semaphore_system.hpp"
#include "traffic/t_semaphore_system.hpp"
#include "traffic/together_arrow_semaphore_system.hpp"

namespace {

using namespace hp;

constexpr int kJunctions = 100;
constexpr int kWalkers = 500;    // the standard city's, five a junction
constexpr float kSpacing = 150;  // metres between junctions
constexpr double kFrame = 0.02;
constexpr int kFrames = 30'000;  // 10 minutes
constexpr int kFramesPerMinute = 3'000;

// The replacement walker the spawn points copy: root, capsule, two bones.
constexpr const char* kWalkerTemplate = R"({ "objects": [ {
  "name": "Walker", "tag": "People", "layer": "Pedestrian",
  "components": [
    {"type": "RigidBody", "isKinematic": true, "mass": 70},
    {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.3, "height": 1.8, "center": [0, 0.95, 0]},
    {"type": "Animator"},
    {"type": "MovePath"},
    {"type": "PedestrianAgent", "movePath": {"ref": "."}},
    {"type": "NPCStats", "destroy": true, "timeToDestroy": 3, "boundsMass": 8, "col": [{"ref": "."}]}
  ],
  "children": [
    {"name": "Hips", "layer": "Ragdoll", "position": [0, 1, 0], "components": [
      {"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider", "size": [0.34, 0.3, 0.22]}]},
    {"name": "Head", "layer": "Ragdoll", "position": [0, 1.62, 0], "components": [
      {"type": "RigidBody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.12}]}
  ] } ] })";

PrefabRef walker_template(Engine& engine) {
    const auto dir = std::filesystem::temp_directory_path() / "haulpark_crowd_bench";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "walker.json") << kWalkerTemplate;
    return {engine.service<PrefabLibrary>().load("walker", dir), "walker"};
}

// Builds the city into `engine`. Junction i sits at the grid point i; its
// first way runs along x, its second way (the side road of a T) along z.
class CityBuilder {
  public:
    CityBuilder(Engine& engine, PrefabRef walker, int walkers)
        : engine_(engine),
          assets_(engine.service<Assets>()),
          walker_(std::move(walker)),
          layers_(collision_layers(engine)),
          per_junction_(walkers / kJunctions) {}

    void build() {
        engine_.begin_batch();
        GameObject& ground = object("Ground", {kSpacing * 4.5f, -0.5f, kSpacing * 4.5f});
        ground.add_component<BoxCollider>().size = {kSpacing * 11, 1, kSpacing * 11};
        for (int i = 0; i < kJunctions; ++i) junction(i);
        engine_.end_batch();
    }

  private:
    GameObject& object(std::string name, Vec3 local, GameObject* parent = nullptr) {
        GameObject& o = engine_.create_object(std::move(name), parent);
        o.transform().set_local_position(local);
        return o;
    }
    MeshRenderer& lamp(GameObject& head, const char* name) {
        auto& r = object(name, {}, &head).add_component<MeshRenderer>();
        r.set_materials({assets_.get<Material>("Housing"), assets_.get<Material>("Lamp")});
        return r;
    }
    Ref<ViewCarSemaphore> car_head(GameObject& j, Vec3 at) {
        GameObject& o = object("CarHead", at, &j);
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
    Ref<ViewPeopleSemaphore> people_head(GameObject& j, Vec3 at) {
        GameObject& o = object("PeopleHead", at, &j);
        auto& h = o.add_component<ViewPeopleSemaphore>();
        h.mshR = &lamp(o, "Red");
        h.mshG = &lamp(o, "Green");
        h.redG = assets_.get<Texture>("StandGlow");
        h.greenG = assets_.get<Texture>("WalkGlow");
        return &h;
    }
    void zone(GameObject& j, Vec3 centre, Vec3 size, Ref<ViewCarSemaphore> c,
              Ref<ViewPeopleSemaphore> p) {
        GameObject& o = object("Zone", centre, &j);
        o.set_tag("PeopleSemaphore");
        o.set_layer(layer("TrafficZone"));
        auto& box = o.add_component<BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        auto& z = o.add_component<SemaphoreMovementSide>();
        z.carSemaphores = {c};
        z.peopleSemaphores = {p};
    }
    // A walk path of two lanes across an arm of the junction, from `from` to
    // `to` and back beside it, with its spawn points and `walkers` walkers.
    void walk(GameObject& j, Vec3 from, Vec3 to, Vec3 beside, int walkers) {
        GameObject& o = object("Walk", {}, &j);
        auto& path = o.add_component<WalkPath>();
        path.lanes = {{from, to}, {to + beside, from + beside}};
        for (int lane = 0; lane < 2; ++lane) {
            auto& sp = object("Spawn", path.lanes[static_cast<std::size_t>(lane)][0], &o)
                           .add_component<SpawnPoint>();
            sp.pedestrianPrefab = walker_;
            path.spawnPoints.emplace_back(&sp);
        }
        // Spread evenly along each lane: a lane's k-th walker stands at (k + 0.5) / n of it.
        const int per_lane = (walkers + 1) / 2;
        for (int k = 0; k < walkers; ++k) {
            const int lane = k % 2;
            const auto& points = path.lanes[static_cast<std::size_t>(lane)];
            const float t = (static_cast<float>(k / 2) + 0.5f) / static_cast<float>(per_lane);
            pedestrian(o, path, lane, points[0] + (points[1] - points[0]) * t);
        }
    }
    void pedestrian(GameObject& parent, WalkPath& path, int lane, Vec3 at) {
        GameObject& root = object("Walker", at, &parent);
        root.set_tag("People");
        root.set_layer(layer("Pedestrian"));
        root.add_component<RigidBody>().isKinematic = true;
        auto& capsule = root.add_component<BoxCollider>();
        capsule.isTrigger = true;
        capsule.size = {0.6f, 1.8f, 0.6f};
        capsule.center = {0, 0.95f, 0};
        root.add_component<Animator>();
        auto& mp = root.add_component<MovePath>();
        mp.walkPath = &path;
        mp.lane = lane;
        root.add_component<PedestrianAgent>().movePath = &mp;
        GameObject& hips = object("Hips", {0, 1, 0}, &root);
        hips.set_layer(layer("Ragdoll"));
        hips.add_component<RigidBody>().isKinematic = true;
        hips.add_component<BoxCollider>().size = {0.34f, 0.3f, 0.22f};
        GameObject& head = object("Head", {0, 1.62f, 0}, &root);
        head.set_layer(layer("Ragdoll"));
        head.add_component<RigidBody>().isKinematic = true;
        head.add_component<BoxCollider>().size = {0.24f, 0.24f, 0.24f};
        auto& stats = root.add_component<NPCStats>();
        stats.destroy = true;
        stats.timeToDestroy = 3;
        stats.boundsMass = 8;
        stats.col = {&capsule};
    }
    void car(GameObject& j, std::vector<Vec3> points, float start) {
        GameObject& o = object("Route", {}, &j);
        auto& r = o.add_component<TrafficRoute>();
        r.points = std::move(points);
        const Vec3 at = r.points[0] + (r.points[1] - r.points[0]) * start;
        GameObject& c = object("Car", at, &j);
        c.set_tag("Car");
        c.set_layer(layer("Vehicle"));
        c.add_component<RigidBody>().isKinematic = true;
        auto& box = c.add_component<BoxCollider>();
        box.size = {1.8f, 1.4f, 4};
        box.center = {0, 0.75f, 0};  // clear of the ground: no contact to work out every step
        c.add_component<AICar>().route = &r;
    }
    int layer(std::string_view name) const { return layers_.find(name).value_or(0); }
    template <class C>
    void settings(C& c, int junction) {
        c.greenTime = 10 + 0.5f * static_cast<float>(junction % 7);
        c.yellowTime = 2;
        c.redTime = 1;
        c.peopleTime = 8;
        c.blink.flickRate = 0.5f;
        c.blink.maxFlickCount = 3;
        if constexpr (requires { c.arrowTime; }) c.arrowTime = 6;
    }
    void junction(int i) {
        const Vec3 at{kSpacing * static_cast<float>(i % 10), 0,
                      kSpacing * static_cast<float>(i / 10)};
        GameObject& j = object("Junction" + std::to_string(i), at);
        j.set_layer(layer("TrafficZone"));
        auto& volume = j.add_component<BoxCollider>();
        volume.size = {9, 4, 9};
        volume.center = {0, 1, 0};
        volume.isTrigger = true;
        const Ref<ViewCarSemaphore> west = car_head(j, {-9.5f, 0, -5});
        const Ref<ViewCarSemaphore> east = car_head(j, {9.5f, 0, 5});
        const Ref<ViewCarSemaphore> south = car_head(j, {5, 0, -9.5f});
        const Ref<ViewCarSemaphore> north = car_head(j, {-5, 0, 9.5f});
        const Ref<ViewPeopleSemaphore> ped_west = people_head(j, {-6.5f, 0, -4.5f});
        const Ref<ViewPeopleSemaphore> ped_south = people_head(j, {4.5f, 0, -6.5f});
        switch (i % 4) {
            case 0: {
                auto& c = j.add_component<OneWaySemaphoreSystem>();
                settings(c, i);
                c.firstWayCarLights = {west, east, south, north};
                c.allPeopleLights = {ped_west, ped_south};
                break;
            }
            case 1:
            case 2: {
                auto& c = i % 4 == 1 ? j.add_component<StandardSemaphoreSystem>()
                                     : j.add_component<TogetherArrowSemaphoreSystem>();
                settings(c, i);
                c.blockFirstWay = true;
                c.firstWayCarLights = {west, east};
                c.secondWayCarLights = {south, north};
                c.allPeopleLights = {ped_west, ped_south};
                break;
            }
            default: {
                auto& c = j.add_component<TSemaphoreSystem>();
                settings(c, i);
                c.firstWayCarLights = {west, east};
                c.secondWayCarLights = {south, north};
                c.firstWayPeopleLights = {ped_west};
                c.secondWayPeopleLights = {ped_south};
                break;
            }
        }
        zone(j, {-6.75f, 1, 0}, {4.5f, 4, 8}, west, ped_west);
        zone(j, {0, 1, -6.75f}, {8, 4, 4.5f}, south, ped_south);
        walk(j, {-6.5f, 0, -12}, {-6.5f, 0, 12}, {0.8f, 0, 0}, (per_junction_ + 1) / 2);
        walk(j, {-12, 0, -6.5f}, {12, 0, -6.5f}, {0, 0, 0.8f}, per_junction_ / 2);
        const float phase = 0.1f * static_cast<float>(i % 7);
        if (i % 2 == 0)
            car(j, {{-70, 0, -2}, {70, 0, -2}}, phase);
        else
            car(j, {{2, 0, -70}, {2, 0, 70}}, 0.5f - phase);
        // The striker: across the lane at z = -6.5 where no stop zone is.
        car(j, {{8, 0, -70}, {8, 0, 70}}, 0.25f + phase);
    }

    Engine& engine_;
    Assets& assets_;
    PrefabRef walker_;
    const CollisionLayers& layers_;
    int per_junction_;
};

std::unique_ptr<Engine> make_city(bool with_physics, int walkers = kWalkers) {
    register_all_types();
    auto engine = std::make_unique<Engine>();
    engine->service<PrefabLibrary>().search_dirs.push_back(HP_CONTENT_DIR);  // layers.json
    if (with_physics) install_physics(*engine);
    CityBuilder(*engine, walker_template(*engine), walkers).build();
    engine->frame(kFrame);
    return engine;
}

struct Population {
    std::size_t knocked_down = 0;
    std::size_t replaced = 0;
};
Population census(Engine& engine) {
    Population p;
    for (NPCStats* s : engine.find_objects_of_type<NPCStats>()) p.knocked_down += s->hit;
    for (SpawnPoint* sp : engine.find_objects_of_type<SpawnPoint>())
        p.replaced += static_cast<std::size_t>(sp->spawnedCount);
    return p;
}

// The walkers' positions at the end, hashed (FNV-1a over their bits, in object order).
double walker_pose_hash(Engine& engine) {
    std::uint64_t h = 1469598103934665603ull;
    for (PedestrianAgent* a : engine.find_objects_of_type<PedestrianAgent>()) {
        const Vec3 p = a->transform().position();
        for (float v : {p.x, p.y, p.z}) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        }
    }
    return static_cast<double>(h % 1'000'000'007ull);
}

double g_with_physics_us = 0;

// Runs the city for 10 minutes; returns microseconds per frame.
double run(benchmark::State& state, Engine& engine, bool count_blocks) {
    long long minute1 = 0, minute5 = 0;
    int frame = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine.frame(kFrame);
        ++frame;
        if (!count_blocks) continue;
        if (frame == kFramesPerMinute) minute1 = hp::bench::live_blocks.load();
        if (frame == 5 * kFramesPerMinute) minute5 = hp::bench::live_blocks.load();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double us = seconds * 1e6 / frame;
    state.counters["real_time_factor"] = kFrame * 1e6 / us;
    state.counters["objects"] = static_cast<double>(engine.object_count());
    if (count_blocks) {
        const long long end = hp::bench::live_blocks.load();
        state.counters["live_blocks_minute1_to_10"] = static_cast<double>(end - minute1);
        state.counters["live_blocks_minute5_to_10"] = static_cast<double>(end - minute5);
    }
    return us;
}

void CrowdFrame(benchmark::State& state) {
    auto engine = make_city(true);
    g_with_physics_us = run(state, *engine, true);
    const Population p = census(*engine);
    state.counters["replaced"] = static_cast<double>(p.replaced);
    state.counters["walker_pose_hash"] = walker_pose_hash(*engine);
    state.counters["bodies"] = static_cast<double>(physics_world(*engine)->stats().bodies);
}
BENCHMARK(CrowdFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void CrowdFrame_NoPhysics(benchmark::State& state) {
    auto engine = make_city(false);
    const double us = run(state, *engine, false);
    if (g_with_physics_us > 0) state.counters["physics_share"] = 1 - us / g_with_physics_us;
}
BENCHMARK(CrowdFrame_NoPhysics)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void CrowdWithOverWithoutPhysics(benchmark::State& state) {
    auto with = make_city(true);
    auto without = make_city(false);
    const auto r = hp::bench::interleave(
        state, "with_per_without_physics", [&] { with->frame(kFrame); },
        [&] { without->frame(kFrame); });
    state.counters["rtf_with_physics"] = kFrame * 1e6 / r.a_us();
    state.counters["rtf_without_physics"] = kFrame * 1e6 / r.b_us();
    state.counters["knocked_down"] = static_cast<double>(census(*with).knocked_down);
}
BENCHMARK(CrowdWithOverWithoutPhysics)->Iterations(6'000)->Unit(benchmark::kMicrosecond);

double g_us_per_walker_at_500 = 0;

void CrowdScale(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    auto with = make_city(true, walkers);
    auto without = make_city(true, 0);
    const auto r = hp::bench::interleave(
        state, "with_per_without_walkers", [&] { with->frame(kFrame); },
        [&] { without->frame(kFrame); });
    const double per_walker = (r.a_us() - r.b_us()) / walkers;
    state.counters["us_per_walker"] = per_walker;
    state.counters["rtf"] = kFrame * 1e6 / r.a_us();
    if (walkers == kWalkers) g_us_per_walker_at_500 = per_walker;
    if (walkers > kWalkers && g_us_per_walker_at_500 > 0)
        state.counters["per_walker_vs_500"] = per_walker / g_us_per_walker_at_500;
}
BENCHMARK(CrowdScale)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1'000)
    ->Arg(2'000)
    ->Iterations(1'500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
