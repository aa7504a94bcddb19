// Frame loop costs.
//
// Ratios to read from one run (10,000 objects throughout):
//   EngineFrame_Updates / PlainVirtualLoop_AmongScene   the frame against plain virtual calls on
//                                                       heap objects spread like behaviours
//   EngineFrame_Updates / PlainVirtualLoop_Packed       the same against objects packed densely
//   EngineFrame_SequencesWaiting / EngineFrame_Idle     10,000 sequences waiting on seconds
//   EngineFrame_SequencesCycling / EngineFrame_Idle     ... of which about 1 in 9 resume per frame
//
// EngineFrameOverVirtualLoop interleaves EngineFrame_Updates with PlainVirtualLoop_AmongScene
// (one frame and one loop per iteration, on the thread's CPU clock) and sets the goal ratio
// frame_per_virtual_loop as a counter; run it with --benchmark_repetitions=5 to see its spread
// (the cv line).
//
// Fixed steps are off (fixed_delta_time 0) except in EngineFrame_UpdatesWithFixedSteps, so that a
// frame is the update loop and the sequence steps.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/engine.hpp"
#include "support/interleave.hpp"

// The baseline classes have external linkage: inside an anonymous namespace the
// compiler sees the whole hierarchy and turns the calls into inline increments,
// which is not what calling game code costs.
namespace engine_bench {

class PlainBase {
  public:
    virtual ~PlainBase() = default;
    virtual void update() {}
};

class PlainCounter : public PlainBase {
  public:
    void update() override;
    int n = 0;
};

void PlainCounter::update() {
    ++n;
}

}  // namespace engine_bench

namespace {

using engine_bench::PlainBase;
using engine_bench::PlainCounter;

constexpr int kCount = 10'000;
constexpr double kFrame = 1.0 / 60;

class Counter final : public hp::Behaviour {
  public:
    void update() override { ++n; }
    int n = 0;
};

// No per-frame hooks: the frame loop does not visit it.
class Idle final : public hp::Behaviour {};

hp::Sequence wait_long() {
    co_await hp::wait_seconds(1e9);
}

hp::Sequence wait_in_a_loop(double period) {
    for (;;) co_await hp::wait_seconds(period);
}

// kCount objects with one behaviour each, started.
template <class B>
std::unique_ptr<hp::Engine> make_engine() {
    auto engine = std::make_unique<hp::Engine>();
    engine->set_fixed_delta_time(0);
    for (int i = 0; i < kCount; ++i) engine->create_object("O").add_component<B>();
    engine->frame(0);
    return engine;
}

void run_plain(benchmark::State& state, const std::vector<std::unique_ptr<PlainBase>>& objects) {
    for (auto _ : state) {
        for (auto& o : objects) o->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

// --- plain loops

void PlainVirtualLoop_Packed(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<PlainCounter>());
    run_plain(state, objects);
}
BENCHMARK(PlainVirtualLoop_Packed);

// Each object allocated right after a scene object and its behaviour, so the
// objects lie as far apart in memory as the behaviours of a scene do.
void PlainVirtualLoop_AmongScene(benchmark::State& state) {
    hp::Engine engine;
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kCount; ++i) {
        engine.create_object("O").add_component<Idle>();
        objects.push_back(std::make_unique<PlainCounter>());
    }
    run_plain(state, objects);
}
BENCHMARK(PlainVirtualLoop_AmongScene);

// --- the goal ratio: the engine frame against the loop, interleaved

void EngineFrameOverVirtualLoop(benchmark::State& state) {
    auto engine = make_engine<Counter>();
    hp::Engine spread;
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kCount; ++i) {
        spread.create_object("O").add_component<Idle>();
        objects.push_back(std::make_unique<PlainCounter>());
    }
    hp::bench::interleave(
        state, "frame_per_virtual_loop", [&] { engine->frame(kFrame); },
        [&] {
            for (auto& o : objects) o->update();
            benchmark::ClobberMemory();
        });
}
BENCHMARK(EngineFrameOverVirtualLoop);

// --- engine frames

void EngineFrame_Updates(benchmark::State& state) {
    auto engine = make_engine<Counter>();
    for (auto _ : state) engine->frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrame_Updates);

// The default fixed step: five frames in six run one fixed step (Counter has no
// fixed_update, so the step costs only its bookkeeping).
void EngineFrame_UpdatesWithFixedSteps(benchmark::State& state) {
    auto engine = make_engine<Counter>();
    engine->set_fixed_delta_time(0.02);
    for (auto _ : state) engine->frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrame_UpdatesWithFixedSteps);

void EngineFrame_Idle(benchmark::State& state) {
    auto engine = make_engine<Idle>();
    for (auto _ : state) engine->frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrame_Idle);

// Every behaviour has a sequence waiting on seconds that do not end.
void EngineFrame_SequencesWaiting(benchmark::State& state) {
    auto engine = make_engine<Idle>();
    for (auto* b : engine->find_objects_of_type<Idle>()) b->start_sequence(wait_long());
    for (auto _ : state) engine->frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrame_SequencesWaiting);

// Every behaviour has a sequence waiting 0.1 to 0.2 s in a loop: about one in
// nine resumes and waits again in each frame.
void EngineFrame_SequencesCycling(benchmark::State& state) {
    auto engine = make_engine<Idle>();
    int i = 0;
    for (auto* b : engine->find_objects_of_type<Idle>())
        b->start_sequence(wait_in_a_loop(0.1 + 0.1 * (i++ % 100) / 100.0));
    for (int warm = 0; warm < 30; ++warm) engine->frame(kFrame);
    for (auto _ : state) engine->frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrame_SequencesCycling);

}  // namespace

BENCHMARK_MAIN();
