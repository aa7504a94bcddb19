// Loading the game's level scene (thirty level templates, each with its shell) measured in
// frames of that level: the load time divided by one frame of play (0.02 s of game time,
// the content's budget being 20 of them), and divided by the time the computer takes for one
// frame of level 0 with its truck, in the same process.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/engine_setup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<hp::Engine> game() {
    hp::EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    return hp::make_engine(setup);
}

double seconds_since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void BM_LevelSceneInFrames(benchmark::State& state) {
    constexpr int kFrames = 100;
    double load = 0, frame = 0, objects = 0;
    for (auto _ : state) {
        auto engine = game();
        hp::save_store(*engine).set_int(hp::keys::kTruckLevelID, 0);
        const auto t0 = Clock::now();
        engine->load_scene_now("Level");
        engine->frame(0.02);  // the first frame wakes the level shown and spawns its truck
        const double this_load = seconds_since(t0);
        const auto t1 = Clock::now();
        for (int i = 0; i < kFrames; ++i) engine->frame(0.02);
        load += this_load;
        frame += seconds_since(t1) / kFrames;
        objects += static_cast<double>(engine->object_count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = 1000 * load / n;
    state.counters["frame_ms"] = 1000 * frame / n;
    state.counters["load_in_play_frames"] = load / n / 0.02;
    state.counters["load_in_frames"] = load / frame;
    state.counters["objects/s"] = objects / load;
}
BENCHMARK(BM_LevelSceneInFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
