#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/scheme_chooser.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/game_door.hpp"

union SDL_Event;
namespace hp::frontend {
struct Picture;
}

namespace hp::frontend {

struct DesktopOptions {
    long long maxFrames = -1;          // stop after this many frames (-1: until closed)
    std::filesystem::path screenshot;  // save the last frame here as PNG (empty: none)
    bool visible = true;
    // Where clip files (<name>.wav) are looked for.
    std::vector<std::filesystem::path> clipDirs;
    // Offered every press (engine screen pixels) before the game sees it;
    // true when the caller took it.
    std::function<bool(Vec2)> take_press;
    // The player's control-scheme setting (see SchemeChooser).
    SchemeSetting controls = SchemeSetting::Auto;
    // Offered every SDL event before the game sees it (a developer's window
    // typing into its own fields); true when the caller took it.
    std::function<bool(const SDL_Event&)> take_event;
    // F12: the frame just drawn, to be written somewhere (none: F12 does nothing).
    std::function<void(const Picture&)> screenshot_key;
    // Keep to the quality preset's frame rate by waiting after each frame; a host
    // that calls once per display frame (the browser) paces the frames itself.
    bool paced = true;
    // Following the input (Auto), start with the touch controls (a touch screen).
    bool startWithTouch = false;
    // The device's tilt sensor, read before every frame (none: no reading yet).
    std::function<std::optional<Vec3>()> tilt;
};

// How a window's run ended.
enum class WindowEnd {
    Closed,     // closed by the player, the game quit, or maxFrames ran
    NoDisplay,  // there was no display to open a window on (SDL's video did not start)
    Failed,     // the window, its OpenGL context or a frame in it failed
};

// Runs the game behind `door` in a window until it is closed or the game
// quits: each loop hands over the input feed and the widget commands, runs
// one frame, takes the frame snapshot and draws it, and plays the sounds.
// Unless it was closed, the reason is on `err`: "no display: REASON" or "the
// window failed: REASON".
WindowEnd run_desktop(GameDoor& door, std::ostream& err, const DesktopOptions& options = {});

// The same game a frame at a time, for a host that calls back once per
// display frame instead of looping (the browser's animation frames).
class WindowSession {
  public:
    // The window and its first hand-over; null (with `end` and the reason on
    // `err`, as run_desktop gives them) when it cannot be had.
    static std::unique_ptr<WindowSession> open(GameDoor& door, std::ostream& err,
                                               const DesktopOptions& options, WindowEnd& end);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // One frame; false once the window was closed or the game quit. Throws
    // what a failed frame throws.
    bool step();
    // After the last frame: the screenshot the options ask for.
    void finish(std::ostream& err);

  private:
    struct Parts;
    explicit WindowSession(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace hp::frontend
