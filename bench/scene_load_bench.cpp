// Cost of loading a scene file of 5,000 objects with three components each
// (their Transform, two small behaviours): the whole load (parse, check,
// build, awake) against its parts, the JSON parse alone first among them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/engine_types.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/reflect/scene_parse.hpp"
#include "platform/reflect/type_registry.hpp"

namespace {

constexpr int kGroups = 50;
constexpr int kPerGroup = 99;  // plus the group itself: 5,000 objects
constexpr int kObjects = kGroups * (kPerGroup + 1);

class BenchSpinner : public hp::Behaviour {
  public:
    float speed = 0;
    hp::Vec3 axis;
    bool clockwise = false;
    int woken = 0;
    void awake() override { ++woken; }
    static void reflect(hp::TypeBuilder<BenchSpinner>& t) {
        t.field("speed", &BenchSpinner::speed)
            .field("axis", &BenchSpinner::axis)
            .field("clockwise", &BenchSpinner::clockwise);
    }
};

class BenchLabel : public hp::Behaviour {
  public:
    std::string label;
    int count = 0;
    hp::Ref<hp::GameObject> next;
    static void reflect(hp::TypeBuilder<BenchLabel>& t) {
        t.field("label", &BenchLabel::label)
            .field("count", &BenchLabel::count)
            .field("next", &BenchLabel::next);
    }
};

void register_types() {
    hp::TypeRegistry& r = hp::type_registry();
    hp::register_core_types(r);
    if (r.find("BenchSpinner")) return;
    r.add<BenchSpinner, hp::Behaviour>("BenchSpinner");
    r.add<BenchLabel, hp::Behaviour>("BenchLabel");
}

std::string object_json(const std::string& name, int i, const std::string& next_path) {
    std::string n = std::to_string(i);
    return "{\"name\": \"" + name + "\", \"components\": [" +
           "{\"type\": \"Transform\", \"localPosition\": [" + n + ", 0, " + n +
           "], \"rotation\": [0, " + std::to_string(i % 360) +
           ", 0], \"localScale\": [1, 1, 1]}, " +
           "{\"type\": \"BenchSpinner\", \"speed\": " + std::to_string(i % 7) +
           ".5, \"axis\": [0, 1, 0], \"clockwise\": " + (i % 2 ? "true" : "false") + "}, " +
           "{\"type\": \"BenchLabel\", \"label\": \"item " + n + "\", \"count\": " + n +
           ", \"next\": {\"ref\": \"" + next_path + "\"}}]";
}

// 50 root groups of 99 children; every label refers to the next object.
const std::string& scene_text() {
    static const std::string text = [] {
        std::string s = "{\"scene\": \"Bench\", \"objects\": [";
        int i = 0;
        for (int g = 0; g < kGroups; ++g) {
            std::string group = "Group" + std::to_string(g);
            std::string next_group = "Group" + std::to_string((g + 1) % kGroups);
            s += (g ? ", " : "") + object_json(group, i++, next_group) + ", \"children\": [";
            for (int c = 0; c < kPerGroup; ++c) {
                std::string next =
                    c + 1 < kPerGroup ? group + "/Item" + std::to_string(c + 1) : next_group;
                s += (c ? ", " : "") + object_json("Item" + std::to_string(c), i++, next) + "}";
            }
            s += "]}";
        }
        return s + "]}";
    }();
    return text;
}

void set_rate(benchmark::State& state) {
    state.counters["objects/s"] =
        benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate);
}

// Parse, check, build and awake, as register_scene_text + load_scene_now do.
void BM_WholeLoad(benchmark::State& state) {
    register_types();
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<hp::Engine>();
        state.ResumeTiming();
        std::string name = hp::register_scene_text(*engine, scene_text(), "bench.json");
        engine->load_scene_now(name);
        benchmark::DoNotOptimize(engine->object_count());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    set_rate(state);
}
BENCHMARK(BM_WholeLoad)->Unit(benchmark::kMillisecond);

// The JSON text to a JSON tree, nothing else.
void BM_ParseJsonOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto j = hp::parse_json(scene_text(), "bench.json");
        benchmark::DoNotOptimize(j.size());
    }
    set_rate(state);
}
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);

// Parse and check (which includes one build into a throwaway engine).
void BM_ReadAndCheck(benchmark::State& state) {
    register_types();
    hp::Engine engine;
    auto& library = engine.service<hp::PrefabLibrary>();
    for (auto _ : state) {
        auto doc = hp::read_scene_text(library, scene_text(), "bench.json");
        benchmark::DoNotOptimize(doc->objects.size());
        // Freed outside the timing, as the whole load frees it with its engine.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    set_rate(state);
}
BENCHMARK(BM_ReadAndCheck)->Unit(benchmark::kMillisecond);

// Building a checked scene and waking it: what loading it again by name costs.
void BM_BuildAndAwake(benchmark::State& state) {
    register_types();
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<hp::Engine>();
        std::string name = hp::register_scene_text(*engine, scene_text(), "bench.json");
        state.ResumeTiming();
        engine->load_scene_now(name);
        benchmark::DoNotOptimize(engine->object_count());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    set_rate(state);
}
BENCHMARK(BM_BuildAndAwake)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
