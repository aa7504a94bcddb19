/*
 * Runs the game inside a browser page, one step per call from the browser. `start` builds the
 * engine, opens the save, loads the menu scene and opens the window, and gives null if the scene
 * or the window fails. Each `frame` then steps the window, which reaches the engine through the
 * door's step function, and compares the save files' stamps to decide whether the page must store
 * them again. `probe` answers text questions about the running game from the same engine.
 */
#include "app/web/browser_game.hpp"

#include <emscripten.h>

#include <charconv>
#include <ostream>
#include <sstream>
#include <system_error>

#include "app/lib/cli/saved_controls.hpp"
#include "app/lib/frontend/ad_overlay.hpp"
#include "app/lib/frontend/desktop.hpp"
#include "app/lib/frontend/preferences.hpp"
#include "app/web/page_bridge.hpp"
#include "content/engine_setup.hpp"
#include "frontend/desktop.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/render/engine_door.hpp"
#include "platform/render/take_snapshot.hpp"
#include "platform/store/store_service.hpp"

namespace hp::web {

namespace {

// What changes when SQLite writes the save: the database and its write-ahead log.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const FileStamp&) const = default;
};
// A file that is missing or cannot be read gives the default stamp. An absent log therefore
// compares equal from frame to frame, and its appearing counts as a change.
FileStamp stamp_of(const std::filesystem::path& file) {
    std::error_code ec;
    FileStamp s;
    s.size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    s.time = std::filesystem::last_write_time(file, ec);
    return ec ? FileStamp{} : s;
}
// Both files are needed: in write-ahead mode SQLite puts a commit into the "-wal" file first, and
// the database itself may stay unchanged until a checkpoint.
std::pair<FileStamp, FileStamp> save_stamp() {
    return {stamp_of(kSaveFile), stamp_of(kSaveFile.string() + "-wal")};
}

}  // namespace

// The order matters: members are destroyed from last to first, so the window goes before the door
// it was opened on, and the door and the preferences before the engine they were built with.
struct BrowserGame::Parts {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<frontend::PreferenceKeeper> preferences;
    std::unique_ptr<EngineDoor> door;
    std::unique_ptr<frontend::WindowSession> window;
    // The stamps at the last hand-over to the page; a difference from them means there is
    // something new to store.
    std::pair<FileStamp, FileStamp> synced;
};

std::unique_ptr<BrowserGame> BrowserGame::start(std::ostream& err) {
    auto parts = std::make_unique<Parts>();
    EngineSetup setup;
    setup.content_dir = kContentDir;
    parts->engine = make_engine(setup);
    Engine& engine = *parts->engine;
    // The engine log goes to the browser's console.
    engine.log().set_sink([](std::string_view line) {
        // A string_view need not end in a zero byte, so its length is passed along with the
        // pointer.
        emscripten_log(EM_LOG_CONSOLE, "%.*s", static_cast<int>(line.size()), line.data());
    });
    // Must come before the settings are read: the control scheme below is taken from this store.
    engine.service<StoreService>().replace(SaveStore::open_file(kSaveFile, engine.log()));
    cli::use_saved_controls(engine);
    parts->preferences =
        std::make_unique<frontend::PreferenceKeeper>(engine, frontend::preferences_file(kSaveFile));
    try {
        engine.load_scene_now("giris");
    } catch (const SceneError& e) {
        err << "cannot start the main menu: " << e.what() << "\n";
        return nullptr;
    }
    // Refers to the object, not to the unique_ptr, so the step function keeps a valid reference
    // when `parts` is moved into the game. `err` is also held by reference and must outlive the
    // game.
    frontend::PreferenceKeeper& preferences = *parts->preferences;
    auto step = [&err, &preferences](Engine& e, double dt) {
        // A scene that fails to load is reported and the game goes on; the preferences still get
        // their turn in that frame.
        try {
            e.frame(dt);
        } catch (const SceneError& ex) {
            err << "scene load failed: " << ex.what() << "\n";
        }
        preferences.frame();
    };
    auto decorate = [](Engine& e, FrameSnapshot& frame) { frontend::draw_ad_overlay(e, frame); };
    parts->door = std::make_unique<EngineDoor>(engine, step, decorate);
    frontend::DesktopOptions options;
    options.clipDirs = {kContentDir / "sounds"};
    options.controls =
        frontend::scheme_setting_of(save_store(engine).get_string(frontend::kSchemeSettingKey));
    options.startWithTouch = page_has_touch();
    // Passed as a function, not as a reading, so the tilt can be asked for again while the game
    // runs.
    options.tilt = page_tilt;
    options.paced = false;  // the browser calls once per display frame
    // The screen size is read at each press, so the overlay is tested against the current size
    // after a resize.
    options.take_press = [&engine](Vec2 p) {
        const App& app = engine.service<App>();
        return frontend::ad_overlay_press(engine, p, static_cast<float>(app.screen_width()),
                                          static_cast<float>(app.screen_height()));
    };
    frontend::WindowEnd end{};
    parts->window = frontend::WindowSession::open(*parts->door, err, options, end);
    if (!parts->window) return nullptr;
    // The starting point for `frame`: only writes after this line count as changes.
    parts->synced = save_stamp();
    page_ready();
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<BrowserGame>(new BrowserGame(std::move(parts)));
}

BrowserGame::BrowserGame(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defined here because the header only declares Parts, and unique_ptr needs the full type to
// delete it.
BrowserGame::~BrowserGame() = default;

// A standard exception from the step is logged and becomes false, the same end as a normal quit,
// so the closing save below runs in both cases.
bool BrowserGame::frame() {
    bool on = true;
    try {
        on = parts_->window->step();
    } catch (const std::exception& e) {
        emscripten_log(EM_LOG_ERROR, "the game failed: %s", e.what());
        on = false;
    }
    // Every save and checkpoint that reached the file goes on to the browser's storage.
    if (const auto now = save_stamp(); now != parts_->synced) {
        // Recorded before the hand-over, so one change asks for one sync and not one in every
        // later frame.
        parts_->synced = now;
        sync_save();
    }
    if (!on) {
        // The order matters: the sync comes last so that it takes what `save` has just written. It
        // is asked for even if the stamps have not changed.
        parts_->preferences->finish();
        save_store(*parts_->engine).save();
        sync_save();
    }
    return on;
}

// An unknown question, or one that finds nothing, gives an empty string.
std::string BrowserGame::probe(std::string_view what, std::string_view arg) {
    Engine& engine = *parts_->engine;
    std::ostringstream out;
    if (what == "caption") {
        const FrameSnapshot frame = take_snapshot(engine);
        const double ratio = emscripten_get_device_pixel_ratio();
        // Walks the draw list from the end, as what is drawn last lies on top; the first match is
        // the one the player sees.
        for (auto it = frame.ui.rbegin(); it != frame.ui.rend(); ++it) {
            if (it->kind != UiDraw::Kind::Text || it->text != arg) continue;
            const double x = it->rect.x + it->rect.width / 2;
            // The engine counts y upwards from the bottom, the page downwards from the top. With
            // height 800 and a rectangle at y 100, 40 high, this gives 800 - 120 = 680, or 340 in
            // page pixels at a ratio of 2.
            const double y = frame.screenHeight - (it->rect.y + it->rect.height / 2);
            out << x / ratio << "," << y / ratio;
            break;
        }
    } else if (what == "object") {
        GameObject* o = engine.find(arg);
        const RectTransform* rt = o ? o->get_component<RectTransform>() : nullptr;
        if (rt) {
            const Rect r = screen_rect(*rt);
            const double ratio = emscripten_get_device_pixel_ratio();
            const double height = engine.service<App>().screen_height();
            out << (r.x + r.width / 2) / ratio << "," << (height - (r.y + r.height / 2)) / ratio;
        }
    } else if (what == "touches") {
        out << engine.service<Input>().touch_count();
    } else if (what == "scene") {
        out << engine.active_scene_name();
    } else if (what == "player") {
        if (GameObject* p = engine.find_with_tag("Player")) {
            const Vec3 v = p->transform().position();
            out << v.x << "," << v.y << "," << v.z;
        }
    } else if (what == "int") {
        out << save_store(engine).get_int(arg);
    } else if (what == "set-int") {
        // Splits at the first "=", so "coins=12" sets "coins" to 12. Without "=", or without a
        // number that fits an int right after it, nothing is written and the answer is empty.
        const auto eq = arg.find('=');
        int value = 0;
        if (eq != std::string_view::npos &&
            std::from_chars(arg.data() + eq + 1, arg.data() + arg.size(), value).ec ==
                std::errc{}) {
            save_store(engine).set_int(arg.substr(0, eq), value);
            out << (save_store(engine).save().ok() ? "saved" : "failed");
        }
    }
    return out.str();
}

}  // namespace hp::web
