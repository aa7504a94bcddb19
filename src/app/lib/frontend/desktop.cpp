/*
 * Runs the engine inside the desktop window, or, when HP_HAVE_FRONTEND is not defined, answers
 * that there is no window. run_window hands the front end a set of callbacks: one steps the engine
 * and then the preferences, one adds the overlay and the inspector to the frame, and others offer
 * events and presses to the inspector before anything else. The callbacks hold references to
 * locals of run_window, so those objects have to outlive the run_desktop call. That call's result
 * is then translated into a WindowRun.
 */
#include "app/lib/frontend/desktop.hpp"

#include <algorithm>
#include <ostream>

#include "app/lib/capture/beside_save.hpp"

#ifdef HP_HAVE_FRONTEND
#include <SDL.h>

#include <ctime>

#include "app/lib/capture/screenshot_path.hpp"
#include "app/lib/frontend/ad_overlay.hpp"
#include "app/lib/frontend/inspector_view.hpp"
#include "app/lib/frontend/preferences.hpp"
#include "content/engine_setup.hpp"
#include "frontend/desktop.hpp"
#include "frontend/frame_renderer.hpp"
#include "frontend/png.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/render/engine_door.hpp"
#include "platform/store/store_service.hpp"
#endif

namespace hp::frontend {

// Stays outside the HP_HAVE_FRONTEND block, so builds without a window can work out the path too.
std::filesystem::path preferences_file(const std::filesystem::path& save) {
    return capture::beside_save(save, ".preferences");
}

#ifdef HP_HAVE_FRONTEND

namespace {

// F12: the frame beside the save file, named by the time, and a log line naming it.
void write_screenshot(Engine& engine, const Picture& picture, const std::filesystem::path& save) {
    const auto file = capture::screenshot_path(save, std::time(nullptr));
    if (write_png(file, picture))
        engine.log().write(capture::screenshot_log_line(file));
    else
        engine.log().write("screenshot: cannot write " + file.string());
}

// The inspector's share of the window's events: F4 shows and hides it; while
// one of its fields is typed into, the keys are its own.
bool inspector_event(InspectorView& view, Engine& engine, const SDL_Event& e) {
    // Tested before the editing check, so F4 works even while a field is typed into. Key repeats
    // are left out, since holding F4 would otherwise flip the panel over and over.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F4) {
        view.set_open(!view.open());
        // SDL delivers SDL_TEXTINPUT only while text input is on, and the fields get their
        // characters from that event.
        if (view.open()) SDL_StartTextInput();
        return true;
    }
    if (e.type == SDL_MOUSEWHEEL && view.open()) {
        // The size starts at 1 x 1 so the divisions below stay defined when the window lookup
        // fails.
        int mx = 0, my = 0, ww = 1, wh = 1;
        SDL_GetMouseState(&mx, &my);
        if (SDL_Window* w = SDL_GetWindowFromID(e.wheel.windowID)) SDL_GetWindowSize(w, &ww, &wh);
        const App& app = engine.service<App>();
        // SDL reports the mouse in window units, which can differ from screen pixels on a
        // high-density display. A window 1280 wide showing 2560 pixels gives a factor of 2.
        const float sx = static_cast<float>(app.screen_width()) / static_cast<float>(ww);
        const float sy = static_cast<float>(app.screen_height()) / static_cast<float>(wh);
        // SDL counts y from the top, the panel from the bottom, hence the flip before scaling.
        // With a window height of 720, a factor of 2 and my = 100, y becomes (720 - 100) * 2 =
        // 1240.
        const Vec2 p{static_cast<float>(mx) * sx, static_cast<float>(wh - my) * sy};
        return view.scroll(p, static_cast<float>(e.wheel.y));
    }
    // Everything below belongs to a field being edited; without one, keys go on to the game.
    if (!view.editing()) return false;
    if (e.type == SDL_TEXTINPUT) return view.text(e.text.text);
    if (e.type == SDL_KEYDOWN) {
        switch (e.key.keysym.scancode) {
            case SDL_SCANCODE_BACKSPACE:
                return view.key(InspectorView::EditKey::Backspace);
            case SDL_SCANCODE_RETURN:
            case SDL_SCANCODE_KP_ENTER:
                return view.key(InspectorView::EditKey::Return);
            case SDL_SCANCODE_ESCAPE:
                return view.key(InspectorView::EditKey::Escape);
            case SDL_SCANCODE_UP:
                return view.key(InspectorView::EditKey::Up);
            case SDL_SCANCODE_DOWN:
                return view.key(InspectorView::EditKey::Down);
            default:
                return true;  // typed text comes as SDL_TEXTINPUT
        }
    }
    // Releases are taken like the presses; other events, such as mouse buttons, pass through.
    return e.type == SDL_KEYUP;
}

}  // namespace

// Settled at compile time: true does not promise a display, and run_window can still return
// NoDisplay.
bool available() {
    return true;
}
WindowRun run_window(Engine& engine, std::ostream& err, const WindowOptions& window) {
    // The volume and quality the player chose last time, in force from the first frame.
    PreferenceKeeper preferences(engine, preferences_file(window.save));
    // Only SceneError is caught; other exceptions leave the callback. The preferences get their
    // turn after a failed load as well.
    auto step = [&err, &preferences](Engine& e, double dt) {
        try {
            e.frame(dt);
        } catch (const SceneError& ex) {
            // A broken scene file fails its own load; the current scene plays on.
            err << "scene load failed: " << ex.what() << "\n";
        }
        preferences.frame();
    };
    // The developer's inspector: open from the start with --dev, F4 either way.
    InspectorView inspector(engine, window.save.parent_path());
    inspector.set_open(window.dev);
    // Order is depth here: the inspector is added last and so lies over the ad overlay. The
    // outlines replace the frame's lines instead of being appended to them.
    auto decorate = [&inspector](Engine& e, FrameSnapshot& frame) {
        draw_ad_overlay(e, frame);
        inspector.draw(frame);
        frame.lines = inspector.outlines();
    };
    EngineDoor door(engine, step, decorate);
    DesktopOptions options;
    options.take_event = [&inspector, &engine](const SDL_Event& ev) {
        return inspector_event(inspector, engine, ev);
    };
    options.clipDirs = {default_content_dir() / "sounds"};
    // Asks in the reverse of the drawing order, so the topmost layer gets the press first. The
    // screen size is read on each press, which keeps it right after a resize.
    options.take_press = [&inspector, &engine](Vec2 p) {
        if (inspector.press(p)) return true;
        const App& app = engine.service<App>();
        return ad_overlay_press(engine, p, static_cast<float>(app.screen_width()),
                                static_cast<float>(app.screen_height()));
    };
    options.controls = scheme_setting_of(save_store(engine).get_string(kSchemeSettingKey));
    // The save path is copied into the callback, while the engine is held by reference.
    options.screenshot_key = [save = window.save, &engine](const Picture& picture) {
        write_screenshot(engine, picture, save);
    };
    const WindowEnd end = run_desktop(door, err, options);
    // PreferenceKeeper::frame spaces its writes out, so a change made just before closing may
    // still be unwritten. This runs for each WindowEnd value.
    preferences.finish();
    switch (end) {
        case WindowEnd::Closed:
            return WindowRun::Closed;
        case WindowEnd::NoDisplay:
            return WindowRun::NoDisplay;
        // Leaves the switch for the return below, which also covers a value none of the cases
        // name.
        case WindowEnd::Failed:
            break;
    }
    return WindowRun::Failed;
}

#else

bool available() {
    return false;
}
WindowRun run_window(Engine&, std::ostream& err, const WindowOptions&) {
    err << "this build has no desktop window (SDL2, OpenGL or FreeType missing)\n";
    return WindowRun::NoDisplay;
}

#endif

}  // namespace hp::frontend
