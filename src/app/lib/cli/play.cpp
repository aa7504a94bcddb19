#include "app/lib/cli/play.hpp"

#include <iostream>
#include <optional>

#include "app/lib/cli/level_count.hpp"
#include "app/lib/cli/play_args.hpp"
#include "app/lib/cli/play_log.hpp"
#include "app/lib/cli/save_at_exit.hpp"
#include "app/lib/cli/saved_controls.hpp"
#include "app/lib/cli/scene_lookup.hpp"
#include "app/lib/cli/window_choice.hpp"
#include "app/lib/frontend/desktop.hpp"
#include "content/content_index.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/app.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/store/save_hold.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::cli {

namespace {

// The main menu when the content has one, else the driving yard, else the engine demo.
constexpr const char* kStartScenes[] = {"giris", "yard", "Yard", "Demo"};

// The scene to start: --scene, the level scene for --level, else the first
// start scene the content has. Empty (with the reason written) when there is
// none; `code` is the exit code then.
std::string scene_to_play(Engine& engine, const PlayOptions& o, const PlayArgs& args,
                          std::ostream& err, int& code) {
    std::string scene = args.scene;
    if (scene.empty() && args.level) {
        // A level: the content's level scene.
        auto levels = content_level_scene(engine.service<PrefabLibrary>(), o.content);
        if (!levels) {
            err << "play: --level: no scene in " << o.content.string()
                << " has a level list (a LevelLoader); name one with --scene NAME\n";
            code = 2;
            return {};
        }
        scene = *levels;
    }
    if (scene.empty())
        for (const char* candidate : kStartScenes)
            if (engine.has_scene(candidate)) {
                scene = candidate;
                break;
            }
    const auto names = engine.scene_names();
    code = 1;
    if (names.empty()) {
        if (const std::string why = index_content(o.content).listing_error; !why.empty()) {
            err << "play: cannot list the content folder " << o.content.string() << ": " << why
                << "\n";
            return {};
        }
        err << "play: no scenes in " << o.content.string()
            << " (name the game's content folder with --content DIR or HAULPARK_CONTENT)\n";
        return {};
    }
    if (scene.empty()) {
        const std::vector<std::string> starts(std::begin(kStartScenes), std::end(kStartScenes));
        err << "play: " << o.content.string() << " has no start scene (" << name_list(starts)
            << ")\nscenes: " << name_list(names) << "\nchoose one with --scene NAME\n";
        return {};
    }
    code = 2;
    if (!engine.has_scene(scene)) {
        err << "play: " << no_such_scene(scene, names) << "\n";
        return {};
    }
    if (args.level)
        if (auto problem = level_problem(engine, o.content, scene, std::nullopt, *args.level)) {
            err << "play: " << *problem << "\n";
            return {};
        }
    code = 0;
    return scene;
}

// The game in the window when one opens, else `frames` frames headless;
// the exit code before the save's last write.
int run_game(Engine& engine, const PlayArgs& args, const std::filesystem::path& save,
             std::ostream& out, std::ostream& err) {
    WindowChoice choice = choose_window(DisplayEnv::from_environment(), args.headless,
                                        frontend::available(), args.frames);
    err << choice.note;
    if (choice.window) {
        switch (frontend::run_window(engine, err, {save, args.dev})) {
            case frontend::WindowRun::Closed:
                return 0;
            case frontend::WindowRun::Failed:
                // The engine may be mid-frame: it is not played on headless.
                return 1;
            case frontend::WindowRun::NoDisplay:
                break;
        }
        err << "play: no window could be opened, so the game runs headless: " << args.frames
            << " frames, then it stops\n";
    }
    const App& app = engine.service<App>();
    long long ran = 0;
    while (ran < args.frames && !app.quit_requested()) {
        run_frame(engine, err);
        ++ran;
    }
    out << "ran " << ran << " frames of scene " << engine.active_scene_name();
    if (app.quit_requested()) out << " (the game quit)";
    out << "\n";
    return 0;
}

}  // namespace

int play(const PlayOptions& o, std::ostream& out, std::ostream& err) {
    auto args = parse_play_args(o.args, err);
    if (!args) return 2;
    // Declared before the engine, so that the engine's last save happens while it is held.
    std::optional<SaveHold> hold;
    EngineSetup setup;
    setup.content_dir = o.content;
    auto engine = make_engine(setup);
    // The engine log: to the terminal only with --dev (else only what people must
    // know), and to its file beside the save once the command line is found good.
    PlayLog log(engine->log(), args->dev ? &out : nullptr, err);
    int code = 0;
    const std::string scene = scene_to_play(*engine, o, *args, err, code);
    if (scene.empty()) return code;
    // Before anything beside the save is touched (its log file included).
    auto taken = SaveHold::take(o.save, "haulpark play");
    if (!taken.hold) {
        err << "play: " << taken.refusal << "; one game at a time can use a save\n";
        return 1;
    }
    hold = std::move(taken.hold);
    if (const std::string problem = log.open_file(o.save); !problem.empty())
        err << "play: " << problem << "\n";
    if (o.debug_keys) engine->service<App>().set_config("debugKeys", "true");
    // A developer's run: the scenes show their developer shortcuts (DeveloperOnly).
    if (args->dev) engine->service<App>().set_config("devMode", "true");
    engine->service<StoreService>().replace(SaveStore::open_file(o.save, engine->log()));
    use_saved_controls(*engine);
    // The level the level scene shows, as the level select would choose it.
    if (args->level)
        save_store(*engine).set_int(keys::kTruckLevelID, static_cast<int>(*args->level));
    // Past this point the game may change the save: a change that did not
    // reach it fails the command.
    const auto finish = [&](int exit_code) {
        return saved_at_exit(*engine, o.save, "play", err) ? exit_code : 1;
    };
    try {
        engine->load_scene_now(scene);
    } catch (const SceneError& e) {
        err << "play: cannot start scene " << scene << ": " << e.what() << "\n";
        return finish(1);
    }
    return finish(run_game(*engine, *args, o.save, out, err));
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
