/*
 * Runs the game in a window: opens it, then repeats one step per frame until the window closes,
 * the game quits or a frame limit is reached. WindowSession owns the window and a Desktop, and
 * run_desktop is the loop around it that turns exceptions into a WindowEnd. Within a step, events
 * are gathered into the feed and the UI commands, handed to the GameDoor, and the game advances;
 * the snapshot it then gives drives sound and drawing. That snapshot is kept, and the next round
 * of events is judged against it.
 */
#include "frontend/desktop.hpp"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <ostream>

#include "frontend/audio_output.hpp"
#include "frontend/focus_highlight.hpp"
#include "frontend/frame_graph_view.hpp"
#include "frontend/frame_renderer.hpp"
#include "frontend/gl_window.hpp"
#include "frontend/input_bridge.hpp"
#include "frontend/pad_bridge.hpp"
#include "frontend/png.hpp"
#include "frontend/render_quality.hpp"
#include "frontend/screen_density.hpp"
#include "frontend/tilt_stand_in.hpp"
#include "platform/engine/input_feed.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/game_door.hpp"
#include "platform/render/ui_commands.hpp"

namespace hp::frontend {

namespace {

class Desktop {
  public:
    Desktop(GameDoor& door, GlWindow& window, const DesktopOptions& o)
        : door_(door), window_(window), scheme_(o.controls, o.startWithTouch) {
        take_event_ = o.take_event;
        input_.take_press = o.take_press;
        pads_.start();  // without it, no controllers
    }

    // Before the first frame: the screen size, sound, the control scheme.
    void start(std::ostream& err, const DesktopOptions& o) {
        // The screen size and control scheme are handed over before the first snapshot is taken,
        // so the game already knows them. The snapshot must exist before the first step, because
        // poll() reads it.
        sync_screen();
        std::string why;
        audio_ = AudioOutput::open_default(o.clipDirs, why);
        if (!audio_) err << "no sound (" << why << "); playing silently\n";
        last_ = SDL_GetPerformanceCounter();
        feed_.control_scheme(scheme_.device());
        hand_over();
        snapshot_ = door_.snapshot();
        // Applied without a comparison this once; later steps touch the window only when the
        // game's flag differs from full_.
        full_ = snapshot_.fullScreen;
        window_.set_full_screen(full_);
    }

    // One frame: the window's events, the game's frame, its drawing and sound.
    // False once the window was closed or the game quit.
    bool step(const DesktopOptions& o) {
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        if (!poll()) return false;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last_) / freq;
        last_ = now;
        tilt_.step(dt, feed_);
        // A real sensor's reading (the browser's) comes after the keys' stand-in.
        if (o.tilt)
            if (const std::optional<Vec3> t = o.tilt()) feed_.tilt(*t);
        // After the events and tilt and before the frame, so this frame already acts on them.
        hand_over();
        // A stall of 2 seconds moves the game on by only 0.1, and a zero time still moves it a
        // little.
        door_.frame(std::clamp(dt, 1e-4, 0.1));
        snapshot_ = door_.snapshot();
        if (snapshot_.quitRequested) return false;
        if (snapshot_.fullScreen != full_) window_.set_full_screen(full_ = snapshot_.fullScreen);
        input_.sync(snapshot_);
        // Both additions change the snapshot itself, so they have to come before it is drawn.
        add_focus_highlight(snapshot_);
        add_frame_graph(snapshot_);
        renderer_.set_lines(snapshot_.lines);
        if (audio_) {
            audio_->update(snapshot_);
            audio_->set_muted(snapshot_.muted);
        }
        RenderQuality q = quality_of(snapshot_.quality);
        auto [w, h] = window_.drawable_size();
        // The text caret is shown for 500 ms and hidden for 500 ms: at 700 ms the quotient is 1,
        // hidden; at 1300 ms it is 2, shown.
        bool caret = (SDL_GetTicks() / 500) % 2 == 0;
        Uint64 drawn = SDL_GetPerformanceCounter();
        renderer_.render(snapshot_, w, h, q, input_.typing(snapshot_), caret);
        // Times the render call alone, without screenshot, swap or pacing. It reaches the game at
        // the next hand_over.
        feed_.render_time(static_cast<double>(SDL_GetPerformanceCounter() - drawn) / freq);
        if (shot_ && o.screenshot_key) o.screenshot_key(renderer_.read_pixels());
        // Cleared even when no callback took the picture, so an old request does not linger.
        shot_ = false;
        renderer_.present(w, h);
        window_.swap();
        if (o.paced) pace(q, now, freq);
        return true;
    }

    void finish(std::ostream& err, const DesktopOptions& o) {
        if (!o.screenshot.empty()) {
            if (!write_png(o.screenshot, renderer_.read_pixels()))
                err << "cannot write the screenshot " << o.screenshot.string() << "\n";
        }
    }

  private:
    // Returns false when the window was closed.
    bool poll() {
        SDL_Event e;
        auto [ww, wh] = window_.size();
        auto [dw, dh] = window_.drawable_size();
        // Drawable pixels per window unit, 2 where a 1280-wide window has 2560 pixels; a window of
        // size zero gives 1 instead of a division by zero.
        float sx = ww ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
        float sy = wh ? static_cast<float>(dh) / static_cast<float>(wh) : 1;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                feed_.closing();
                // Handed over at once, because step() returns without reaching its own hand-over.
                hand_over();
                return false;
            }
            if (e.type == SDL_WINDOWEVENT) focus_event(e.window.event);
            choose_scheme(e);
            // The tilt keys also reach the game as keys (a player may bind them).
            if (!(e.type == SDL_KEYDOWN && input_.typing(snapshot_))) tilt_.see(e);
            if (take_event_ && take_event_(e)) continue;
            if (pads_.handle(e, feed_)) continue;
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              e.window.event == SDL_WINDOWEVENT_RESIZED)) {
                sync_screen();
                continue;
            }
            if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                 (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
                // F11 or Alt+Enter only asks the game. The window itself changes in step(), once
                // the snapshot reports the new value; key repeats are left out so that a held key
                // does not flip it back and forth.
                feed_.full_screen(!snapshot_.fullScreen);
                continue;
            }
            if (e.type == SDL_KEYDOWN && !e.key.repeat && developer_key(e.key.keysym.scancode))
                continue;
            input_.handle(e, feed_, commands_, snapshot_, sx, sy, dh);
        }
        return true;
    }

    // Keys typed into a text box are no driving.
    void choose_scheme(const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN && input_.typing(snapshot_)) return;
        if (scheme_.see(e)) feed_.control_scheme(scheme_.device());
    }

    // Leaving the window (or minimising it) pauses a running level and mutes.
    void focus_event(Uint8 what) {
        if (what == SDL_WINDOWEVENT_FOCUS_LOST) feed_.window_focus(false, true);
        if (what == SDL_WINDOWEVENT_MINIMIZED) feed_.window_focus(false);
        if (what == SDL_WINDOWEVENT_FOCUS_GAINED) feed_.window_focus(true);
    }

    // F3 switches the frame counter, F12 takes a screenshot of the next frame drawn.
    bool developer_key(SDL_Scancode code) {
        if (code == SDL_SCANCODE_F3) {
            feed_.show_stats(!snapshot_.stats.shown);
            return true;
        }
        if (code == SDL_SCANCODE_F12) {
            shot_ = true;
            return true;
        }
        return false;
    }

    void sync_screen() {
        // The size is in drawable pixels, not window units.
        auto [w, h] = window_.drawable_size();
        feed_.screen(w, h, screen_density(window_));
    }

    void hand_over() { door_.hand_over(feed_, commands_); }

    // Keeps to the preset's frame rate (0: the display's, by vsync).
    void pace(const RenderQuality& q, Uint64 start, double freq) {
        // Vsync is off when a rate is set, so that a frame does not wait for both the display and
        // the delay.
        window_.set_vsync(q.targetFrameRate <= 0);
        if (q.targetFrameRate <= 0) return;
        double budget = 1.0 / q.targetFrameRate;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        // Whole milliseconds, rounded down: at 60 frames per second the budget is 16.67 ms, and
        // after 10 ms of work the delay is 6 ms.
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }

    // Door and window are held by reference and must outlive this object.
    GameDoor& door_;
    GlWindow& window_;
    FrameRenderer renderer_;
    InputBridge input_;
    std::unique_ptr<AudioOutput> audio_;
    PadBridge pads_;
    SchemeChooser scheme_;
    TiltStandIn tilt_;
    FrameSnapshot snapshot_;
    // Both collect input between hand-overs.
    InputFeed feed_;
    UiCommands commands_;
    std::function<bool(const SDL_Event&)> take_event_;
    Uint64 last_ = 0;
    bool full_ = false;
    bool shot_ = false;
};

}  // namespace

// Members are destroyed in reverse order, so the desktop goes before the window it refers to. The
// options are a copy, so the caller's need not live as long as the session.
struct WindowSession::Parts {
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Desktop> desktop;
    DesktopOptions options;
};

// Sets `end` on each path: NoDisplay or Failed with a null result, Closed with a session. An
// exception while the desktop is built or started is reported to `err` and counts as Failed.
std::unique_ptr<WindowSession> WindowSession::open(GameDoor& door, std::ostream& err,
                                                   const DesktopOptions& options, WindowEnd& end) {
    std::string why;
    GlWindow::Options wo;
    wo.visible = options.visible;
    bool no_display = false;
    auto window = GlWindow::open(wo, why, &no_display);
    if (!window) {
        err << (no_display ? "no display: " : "the window failed: ") << why << "\n";
        end = no_display ? WindowEnd::NoDisplay : WindowEnd::Failed;
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    parts->options = options;
    parts->window = std::move(window);
    try {
        parts->desktop = std::make_unique<Desktop>(door, *parts->window, options);
        parts->desktop->start(err, parts->options);
    } catch (const std::exception& e) {
        err << "the window failed: " << e.what() << "\n";
        end = WindowEnd::Failed;
        return nullptr;
    }
    end = WindowEnd::Closed;
    return std::unique_ptr<WindowSession>(new WindowSession(std::move(parts)));
}

WindowSession::WindowSession(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
WindowSession::~WindowSession() = default;

// Exceptions pass through to the caller; run_desktop catches them.
bool WindowSession::step() {
    return parts_->desktop->step(parts_->options);
}

void WindowSession::finish(std::ostream& err) {
    parts_->desktop->finish(err, parts_->options);
}

WindowEnd run_desktop(GameDoor& door, std::ostream& err, const DesktopOptions& options) {
    WindowEnd end = WindowEnd::Closed;
    auto session = WindowSession::open(door, err, options, end);
    if (!session) return end;
    try {
        // A negative maxFrames means no limit. With 0 no step is run, yet finish() is still
        // called, as it is after the window was closed.
        for (long long n = 0; options.maxFrames < 0 || n < options.maxFrames; ++n)
            if (!session->step()) break;
        session->finish(err);
        return WindowEnd::Closed;
    } catch (const std::exception& e) {
        err << "the window failed: " << e.what() << "\n";
        return WindowEnd::Failed;
    }
}

}  // namespace hp::frontend
