// The yard with the drivable truck, driven by a fixed input programme for 60
// simulated seconds (3,000 frames of 0.02 s): off from rest with the wheel
// turned, a long left-hand circle through the gears, braking, reversing, and
// off again.
//
// Counters of YardDrive60s (one run, per iteration):
//   real_time_factor   simulated seconds per second of wall time (goal: 300 or more)
//   frame_us           a whole frame, averaged over the 3,000
//   driving_us         the driving behaviours' frame hooks of one frame (input, drive
//                      controller, sounds, on-screen wheel and buttons, chase cameras),
//                      called on their own in the state the drive left them in
//   physics_us         one physics step of the same scene on its own
//   driving_share_pct  driving_us / frame_us (goal: under 5)
//   driving_vs_physics_pct  driving_us / physics_us
//   hooks_per_physics_step  the goal ratio: the hooks and the physics step called in turn
//                           (one of each, 3,000 times per drive, thread CPU time less the
//                           clock's own cost), hooks / step
//   clock_read_us      the clock's cost taken out of each timed call (support/interleave.hpp)

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "content/engine_setup.hpp"
#include "driving/hold_button.hpp"
#include "driving/input_system.hpp"
#include "driving/smooth_follow.hpp"
#include "driving/smooth_follow2.hpp"
#include "driving/steering_wheel.hpp"
#include "driving/vehicle_audio2017.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/store/store_service.hpp"
#include "support/interleave.hpp"

namespace {

using namespace hp;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 0.02;
constexpr int kFrames = 3'000;
constexpr int kHookRounds = 3'000;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::unique_ptr<Engine> yard() {
    auto engine = make_engine({HP_CONTENT_DIR, true});
    if (!physics_world(*engine)) install_physics(*engine);
    save_store(*engine).set_int("Loaded", 3);  // no reload on entry
    engine->load_scene("Yard");
    for (int i = 0; i < 3; ++i) engine->frame(kFrame);
    GameObject* truck = engine->find_path("TruckRig/Truck");
    teleport(*truck->get_component<RigidBody>(), {-90, 0, -90}, Quat::identity());
    truck->get_component<InputSystem>()->controllType = InputType::Mobile;
    return engine;
}

// The input programme: what the on-screen controls hold at time t.
void program(InputSystem& in, double t) {
    in.sWheelControl = false;
    if (t < 30) {
        in.motorInput = 1;
        in.steerInput = -0.35f;
        in.handBrake = false;
    } else if (t < 36) {
        in.motorInput = 0;
        in.handBrake = true;
    } else if (t < 46) {
        if (!in.reversing) in.ToggleReversing();
        in.handBrake = false;
        in.Throttle();
        in.steerInput = 0.5f;
    } else {
        if (in.reversing) in.ToggleReversing();
        in.Throttle();
        in.steerInput = -0.2f;
    }
}

// Every frame hook of the driving behaviours in the scene, as the frame calls them.
struct DrivingHooks {
    std::vector<Behaviour*> updates, late_updates;

    explicit DrivingHooks(Engine& e) {
        add<InputSystem>(e, updates);
        add<VehicleController2017>(e, updates);
        add<VehicleAudio2017>(e, updates);
        add<SteeringWheel>(e, updates);
        add<HoldButton>(e, updates);
        add<SmoothFollow>(e, late_updates);
        add<SmoothFollow2>(e, late_updates);
    }
    template <class T>
    static void add(Engine& e, std::vector<Behaviour*>& to) {
        for (T* b : e.find_objects_of_type<T>(true)) to.push_back(b);
    }
    void run() const {
        for (Behaviour* b : updates) b->update();
        for (Behaviour* b : late_updates) b->late_update();
    }
};

void YardDrive60s(benchmark::State& state) {
    double frame_s = 0;
    hp::bench::NetTimer hooks_and_step;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = yard();
        InputSystem& in = *engine->find_path("TruckRig/Truck")->get_component<InputSystem>();
        state.ResumeTiming();

        const double start_time = engine->time();
        const auto start = Clock::now();
        for (int i = 0; i < kFrames; ++i) {
            program(in, engine->time() - start_time);
            engine->frame(kFrame);
        }
        frame_s += seconds_since(start);

        state.PauseTiming();
        DrivingHooks hooks(*engine);
        PhysicsWorld& world = *physics_world(*engine);
        for (int i = 0; i < kHookRounds; ++i)
            hooks_and_step.round([&] { hooks.run(); },
                                 [&] { world.step(kFrame, engine->contacts()); });
        engine.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    const double frame_us = frame_s / n / kFrames * 1e6;
    const double driving_us = hooks_and_step.per_call_us(hooks_and_step.a_net());
    const double physics_us = hooks_and_step.per_call_us(hooks_and_step.b_net());
    state.counters["real_time_factor"] = kFrames * kFrame * n / frame_s;
    state.counters["frame_us"] = frame_us;
    state.counters["driving_us"] = driving_us;
    state.counters["physics_us"] = physics_us;
    state.counters["driving_share_pct"] = 100 * driving_us / frame_us;
    state.counters["driving_vs_physics_pct"] = 100 * hooks_and_step.ratio();
    state.counters["hooks_per_physics_step"] = hooks_and_step.ratio();
    state.counters["clock_read_us"] = hooks_and_step.per_call_us(hooks_and_step.empty_seconds);
}
BENCHMARK(YardDrive60s)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
