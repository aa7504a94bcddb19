#include "app/lib/cli/play.hpp"

#include <cstdlib>
#include <iostream>

#include "app/lib/frontend/desktop.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/app.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/store/store_service.hpp"

namespace hp::cli {

const char* const kPlayHelp =
    "usage: haulpark play [--headless] [--frames N] [--scene NAME] [--save PATH] [--debug-keys]\n"
    "Starts the game at its start scene (or NAME). Without a display (or with\n"
    "--headless) it runs N frames (default 300) of 1/50 s and prints the engine log.\n";

int play(const PlayOptions& o, std::ostream& out, std::ostream& err) {
    bool headless = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
    long long frames = 300;
    std::string scene;
    for (std::size_t i = 0; i < o.args.size(); ++i) {
        const std::string& a = o.args[i];
        if (a == "--headless") {
            headless = true;
        } else if (a == "--frames" && i + 1 < o.args.size()) {
            frames = std::atoll(o.args[++i].c_str());
        } else if (a == "--scene" && i + 1 < o.args.size()) {
            scene = o.args[++i];
        } else {
            err << "play: unknown option \"" << a << "\"\n" << kPlayHelp;
            return 2;
        }
    }
    EngineSetup setup;
    setup.content_dir = o.content;
    auto engine = make_engine(setup);
    // What making the engine found (content files that cannot be read), then every new line.
    for (const std::string& line : engine->log().lines()) out << line << "\n";
    engine->log().set_sink([&](std::string_view l) { out << l << "\n"; });
    if (o.debug_keys) engine->service<App>().set_config("debugKeys", "true");
    engine->service<StoreService>().replace(SaveStore::open_file(o.save, engine->log()));
    // The main menu when the content has one, else the driving yard, else the engine demo.
    if (scene.empty())
        for (const char* candidate : {"giris", "yard", "Yard", "Demo"})
            if (engine->has_scene(candidate)) {
                scene = candidate;
                break;
            }
    if (scene.empty() || !engine->has_scene(scene)) {
        err << "play: no scene to start ("
            << (scene.empty() ? "no start scene in " + o.content.string() : scene) << ")\n";
        return 1;
    }
    try {
        engine->load_scene_now(scene);
    } catch (const SceneError& e) {
        err << "play: cannot start scene " << scene << ": " << e.what() << "\n";
        return 1;
    }
    if (!headless && frontend::available()) {
        if (frontend::run_window(*engine, err)) return 0;
        err << "play: running headless instead\n";
    }
    const App& app = engine->service<App>();
    long long ran = 0;
    while (ran < frames && !app.quit_requested()) {
        run_frame(*engine, err);
        ++ran;
    }
    out << "ran " << ran << " frames of scene " << engine->active_scene_name();
    if (app.quit_requested()) out << " (the game quit)";
    out << "\n";
    return 0;
}

void run_frame(Engine& engine, std::ostream& err) {
    try {
        engine.frame(0.02);
    } catch (const SceneError& e) {
        // A broken scene file fails its own load; the current scene plays on.
        err << "play: scene load failed: " << e.what() << "\n";
    }
}

}  // namespace hp::cli
