#pragma once

#include <variant>
#include <vector>

#include "platform/engine/gamepad.hpp"
#include "platform/engine/input_keys.hpp"
#include "platform/engine/math.hpp"

namespace hp {

class Engine;

// How the player drives on this device (ControlScheme): keys (or a pad), or
// the on-screen controls by touch.
enum class ControlDevice { Keys, Touch };

// What a front end gives the engine between two frames, in the order it
// happened: keys, pointers (the mouse is pointer 0, fingers 1, 2, ...),
// wheel, tilt, game pads, the window's focus and size, the control scheme
// it sees the player use, and its own developer switches. It is plain data,
// so a front end fills it without knowing the engine; apply_feed() hands it
// to the engine before the next frame. Screen points are the engine's
// screen pixels, origin lower left.
class InputFeed {
  public:
    struct KeyChange {
        Key key;
        bool down;
    };
    struct Pointer {
        enum class Phase { Down, Move, Up };
        Phase phase;
        Vec2 point;
        int id;
    };
    struct Scroll {
        float amount;
    };
    struct Tilt {
        Vec3 acceleration;
    };
    struct PadPlug {
        int pad;
        bool connected;
    };
    struct PadPress {
        int pad;
        PadButton button;
        bool down;
    };
    struct PadMove {
        int pad;
        PadAxis axis;
        float value;  // sticks -1..1 (y up), triggers 0..1
    };
    // The window lost the player's attention (`lost`: the keyboard focus
    // went elsewhere; otherwise it was minimised) or got it back.
    struct Focus {
        bool focused;
        bool lost = false;
    };
    struct Screen {
        int width, height;
        float density;  // screen pixels per 160 dpi
    };
    struct Scheme {
        ControlDevice device;
    };
    struct FullScreen {
        bool on;
    };
    // The front end's drawing time of the last frame, in seconds.
    struct RenderTime {
        double seconds;
    };
    // The frame counter and graph switched on or off.
    struct ShowStats {
        bool on;
    };
    // The window is being closed: the engine makes its progress durable.
    struct Closing {};

    using Entry = std::variant<KeyChange, Pointer, Scroll, Tilt, PadPlug, PadPress, PadMove, Focus,
                               Screen, Scheme, FullScreen, RenderTime, ShowStats, Closing>;

    void key(Key k, bool down) { entries_.emplace_back(KeyChange{k, down}); }
    void pointer_down(Vec2 p, int id) {
        entries_.emplace_back(Pointer{Pointer::Phase::Down, p, id});
    }
    void pointer_move(Vec2 p, int id) {
        entries_.emplace_back(Pointer{Pointer::Phase::Move, p, id});
    }
    void pointer_up(Vec2 p, int id) { entries_.emplace_back(Pointer{Pointer::Phase::Up, p, id}); }
    void scroll(float amount) { entries_.emplace_back(Scroll{amount}); }
    void tilt(Vec3 acceleration) { entries_.emplace_back(Tilt{acceleration}); }
    void pad_connected(int pad) { entries_.emplace_back(PadPlug{pad, true}); }
    void pad_disconnected(int pad) { entries_.emplace_back(PadPlug{pad, false}); }
    void pad_button(int pad, PadButton b, bool down) {
        entries_.emplace_back(PadPress{pad, b, down});
    }
    void pad_axis(int pad, PadAxis a, float v) { entries_.emplace_back(PadMove{pad, a, v}); }
    void window_focus(bool focused, bool lost = false) {
        entries_.emplace_back(Focus{focused, lost});
    }
    void screen(int width, int height, float density) {
        entries_.emplace_back(Screen{width, height, density});
    }
    void control_scheme(ControlDevice d) { entries_.emplace_back(Scheme{d}); }
    void full_screen(bool on) { entries_.emplace_back(FullScreen{on}); }
    void render_time(double seconds) { entries_.emplace_back(RenderTime{seconds}); }
    void show_stats(bool on) { entries_.emplace_back(ShowStats{on}); }
    void closing() { entries_.emplace_back(Closing{}); }

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

  private:
    std::vector<Entry> entries_;
};

// Hands the feed's entries to the engine's services in order (Input, App,
// WindowFocus, ControlScheme, FrameStats, checkpoints), each taking effect
// as the service says (most before the next frame), and empties the feed.
void apply_feed(Engine& engine, InputFeed& feed);

}  // namespace hp
