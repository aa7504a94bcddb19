// Rendering shipped scenes offscreen at 1280 x 720 with the engine's quality preset in force
// (High unless a benchmark says otherwise), on whatever OpenGL the machine offers: Mesa's
// software renderer when there is no display (SDL's offscreen driver, LIBGL_ALWAYS_SOFTWARE).
// One iteration is one frame of the desktop loop after the engine's frame: take the frame
// snapshot, render it (3D and UI) and wait for the pixels (glFinish).
//
// Counters: fps (frames per second of wall time); draw_calls per frame (shadow pass, sky,
// lit groups, UI); mesh_material_groups: the distinct (mesh, material) pairs the snapshot
// holds; ui_batches: 1 when there is any UI; calls_per_group: the lit pass's and the UI's
// draw calls divided by (mesh_material_groups + ui_batches), at most 1 when every group is
// one instanced call; shadow_calls_per_group: the same for the shadow pass (no UI there).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "content/engine_setup.hpp"
#include "frontend/frame_renderer.hpp"
#include "frontend/gl.hpp"
#include "frontend/gl_window.hpp"
#include "frontend/render_quality.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/take_snapshot.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kLevels = 30;

std::unique_ptr<hp::Engine> game() {
    hp::EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    auto engine = hp::make_engine(setup);
    engine->service<hp::App>().set_screen_size(kWidth, kHeight);
    return engine;
}

// The offscreen window and renderer, made once for every benchmark.
hp::frontend::FrameRenderer* renderer() {
    struct Rig {
        std::unique_ptr<hp::frontend::GlWindow> window;
        std::unique_ptr<hp::frontend::FrameRenderer> renderer;
    };
    static Rig rig = [] {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        Rig r;
        std::string why;
        hp::frontend::GlWindow::Options o;
        o.visible = false;
        r.window = hp::frontend::GlWindow::open(o, why);
        if (!r.window) {
            std::cerr << "no OpenGL 3.3 window for offscreen rendering: " << why << "\n";
            return r;
        }
        r.renderer = std::make_unique<hp::frontend::FrameRenderer>();
        std::cerr << "OpenGL renderer: " << glGetString(GL_RENDERER) << "\n";
        return r;
    }();
    return rig.renderer.get();
}

void settle(hp::Engine& engine) {
    for (int i = 0; i < 60; ++i) engine.frame(0.02);  // the truck lands, the cameras settle
}

std::unique_ptr<hp::Engine> level(int index) {
    auto engine = game();
    hp::save_store(*engine).set_int(hp::keys::kTruckLevelID, index);
    engine->load_scene_now("Level");
    settle(*engine);
    return engine;
}

// The level with the most draws: the largest scene the game ships.
int largest_level() {
    static const int largest = [] {
        int best = 0;
        std::size_t most = 0;
        for (int i = 0; i < kLevels; ++i) {
            std::size_t n = hp::take_snapshot(*level(i)).draws.size();
            if (n > most) {
                most = n;
                best = i;
            }
        }
        return best;
    }();
    return largest;
}

void render_frames(benchmark::State& state, hp::Engine& engine) {
    hp::frontend::FrameRenderer* r = renderer();
    if (!r) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    // A first frame outside the timing: targets, shadow map, textures and glyphs are made.
    hp::FrameSnapshot frame = hp::take_snapshot(engine);
    r->render(frame, kWidth, kHeight, hp::frontend::quality_of(frame.quality));
    glFinish();
    for (auto _ : state) {
        frame = hp::take_snapshot(engine);
        r->render(frame, kWidth, kHeight, hp::frontend::quality_of(frame.quality));
        glFinish();
    }
    std::set<std::pair<hp::MeshShape, std::uint32_t>> groups;
    for (const hp::SnapshotDraw& d : frame.draws) groups.insert({d.mesh, d.material});
    const double ui_batches = frame.ui.empty() ? 0 : 1;
    const double group_count = static_cast<double>(groups.size());
    const auto& calls = r->calls();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = r->draw_calls();
    state.counters["mesh_material_groups"] = group_count;
    state.counters["ui_batches"] = ui_batches;
    state.counters["calls_per_group"] = (calls.lit + calls.ui) / (group_count + ui_batches);
    state.counters["shadow_calls_per_group"] = calls.shadow / group_count;
}

void BM_Yard(benchmark::State& state) {
    auto engine = game();
    engine->service<hp::App>().set_quality_level(static_cast<int>(state.range(0)));
    engine->load_scene_now("Yard");
    settle(*engine);
    state.SetLabel(engine->service<hp::App>().quality().name);
    render_frames(state, *engine);
}
BENCHMARK(BM_Yard)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargestLevel(benchmark::State& state) {
    const int index = largest_level();
    auto engine = level(index);
    engine->service<hp::App>().set_quality_level(static_cast<int>(state.range(0)));
    state.SetLabel("level " + std::to_string(index) + ", " +
                   engine->service<hp::App>().quality().name);
    render_frames(state, *engine);
}
BENCHMARK(BM_LargestLevel)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
