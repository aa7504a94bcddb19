// The autopilot's planning, which is most of what a `haulpark run` of a level costs: the first
// plan of a shipped level (read from the level scene once, settled as the run settles it), and
// the collision test that the search calls for every move.
//
// PlanLevel/N        plan_drive from level N's start into its place (a level without a place
//                    shown at the start, such as a trailer level, plans to its hitch)
// CollisionHits/N    one CollisionMap::hits of a truck's hull among level N's boxes, at poses
//                    spread over the level

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/lib/autopilot/collision_map.hpp"
#include "app/lib/autopilot/level_geometry.hpp"
#include "app/lib/autopilot/menu_walker.hpp"
#include "app/lib/autopilot/planner.hpp"
#include "content/engine_setup.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace {

using namespace hp;
using namespace hp::autopilot;

LevelGeometry level_of(int level) {
    EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    auto engine = make_engine(setup);
    save_store(*engine).set_int(keys::kTruckLevelID, level);
    engine->load_scene("Level");
    MenuWalker(*engine).settle(10);
    std::string why;
    auto g = read_level(*engine, why);
    if (!g) throw std::runtime_error("level " + std::to_string(level) + ": " + why);
    return std::move(*g);
}

void PlanLevel(benchmark::State& state) {
    const LevelGeometry g = level_of(static_cast<int>(state.range(0)));
    const Pose2 goal = g.goal ? *g.goal : *g.hitch;
    for (auto _ : state) {
        std::string why;
        auto path = plan_drive(g.model, g.start, goal, g.obstacles, PlanOptions{}, why);
        if (!path) state.SkipWithError(why.c_str());
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(PlanLevel)->Arg(0)->Arg(4)->Arg(13)->Arg(27)->Unit(benchmark::kMillisecond);

void CollisionHits(benchmark::State& state) {
    const LevelGeometry g = level_of(static_cast<int>(state.range(0)));
    const CollisionMap map(g.obstacles);
    std::vector<Box2> hulls;
    for (int i = 0; i < 1000; ++i) {
        const Pose2 p = g.start.moved(0.05 * i, (i % 20) * 0.5 - 5);
        hulls.push_back(g.model.hull({p.x, p.z, p.h + 0.01 * i}, 0.3));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.hits(hulls[i]));
        i = (i + 1) % hulls.size();
    }
}
BENCHMARK(CollisionHits)->Arg(0)->Arg(13)->Arg(27);

}  // namespace

BENCHMARK_MAIN();
