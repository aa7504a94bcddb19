#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/gamepad.hpp"
#include "platform/engine/input_actions.hpp"
#include "platform/engine/input_keys.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/service.hpp"
#include "platform/engine/ui_focus.hpp"
#include "platform/engine/ui_pointer.hpp"

namespace hp {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen (or the mouse while its button is held, as id 0).
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Keyboard, pointer (touches and mouse) and the phone's acceleration, as the
// game reads them during a frame. Everything a driver (the script runner, the
// front end, a test) reports takes effect at the next frame: it is latched in
// frame_begin, before step 1, so a whole frame sees one consistent state.
// Keyboard axes move in before_start (step 2), with the frame's real duration.
// Pointer events are then routed to the widget under the pointer (see
// PointerRouter), also at step 2, before start.
//
// Screen coordinates are pixels with the origin at the bottom-left corner and
// y pointing up.
//
// Game controllers are reported like the keyboard (connected, buttons, axes)
// and latched at the same point. Actions (see Bindings) read the keys and pad
// controls bound to them; the "Horizontal" and "Vertical" axes take their
// keys from the steering, throttle and brake bindings, and a pad's stick and
// triggers feed them too (through their dead zones, without smoothing): the
// axis reads whichever of the keyboard and the pad is pushed further.
class Input final : public Service {
  public:
    // Units per second at which a keyboard axis moves towards its target.
    static constexpr float kAxisSpeed = 3.0f;
    // "Mouse X" / "Mouse Y" read the pointer movement in pixels times this.
    static constexpr float kMouseAxisScale = 0.1f;

    explicit Input(Engine& engine) : engine_(engine) {}

    // --- keyboard, as the game reads it
    // Went down in this frame.
    bool get_key_down(Key key) const { return down_[index(key)]; }
    // Held in this frame (also in the frame it went down).
    bool get_key(Key key) const { return held_[index(key)]; }
    // Went up in this frame.
    bool get_key_up(Key key) const { return up_[index(key)]; }

    // "Horizontal" (A/D, Left/Right) and "Vertical" (S/W, Down/Up): smoothed
    // towards -1, 0 or 1 at kAxisSpeed units per second of real time, snapping
    // to 0 first when the opposite key is pressed. "Mouse X" / "Mouse Y": the
    // pointer's movement this frame times kMouseAxisScale. 0 for other names.
    float get_axis(std::string_view name) const;
    // The target of a keyboard axis (-1, 0 or 1) without smoothing.
    float get_axis_raw(std::string_view name) const;

    // --- pointer, as the game reads it
    int touch_count() const { return static_cast<int>(touches_.size()); }
    // Touches in the order they began; one that ended this frame is still
    // listed (phase Ended) until the next frame.
    const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    std::span<const Touch> touches() const { return touches_; }
    // The mouse is pointer 0: its movement this frame.
    Vec2 mouse_delta() const { return mouse_delta_; }
    // Wheel movement this frame (y: up is positive).
    Vec2 mouse_scroll_delta() const { return {0, wheel_}; }
    // Button 0 (the left button, or the first finger); other buttons read false.
    bool get_mouse_button_down(int button) const { return button == 0 && mouse_down_; }
    bool get_mouse_button(int button) const { return button == 0 && mouse_held_; }
    bool get_mouse_button_up(int button) const { return button == 0 && mouse_up_; }
    // The pointer events latched for this frame, in the order reported.
    std::span<const PointerEvent> pointer_events() const { return events_; }

    // --- phone
    Vec3 acceleration() const { return acceleration_; }

    // --- game controllers, as the game reads them (every connected pad at
    // once: a button held on any, the axis pushed furthest on any)
    bool pad_present() const { return !pads_.empty(); }
    int pad_count() const { return static_cast<int>(pads_.size()); }
    bool get_pad_button(PadButton b) const { return pad_held_[pad_index(b)]; }
    bool get_pad_button_down(PadButton b) const { return pad_down_[pad_index(b)]; }
    bool get_pad_button_up(PadButton b) const { return pad_up_[pad_index(b)]; }
    // With its dead zone applied.
    float get_pad_axis(PadAxis axis) const;

    // --- actions
    bool get_action(Action a) const { return action_held_[action_index(a)]; }
    bool get_action_down(Action a) const { return action_down_[action_index(a)]; }
    bool get_action_up(Action a) const { return action_up_[action_index(a)]; }
    // How far the action is pushed, 0..1 (a key or button reads 0 or 1).
    float action_value(Action a) const;
    const Bindings& bindings() const { return bindings_; }
    // In force from the next frame on.
    void set_bindings(Bindings bindings) { bindings_ = std::move(bindings); }

    // The button a pad works on in the menus (see MenuFocus).
    MenuFocus& menu_focus() { return focus_; }
    const MenuFocus& menu_focus() const { return focus_; }

    // --- driver API: each takes effect at the next frame
    void press(Key key) { pending_keys_.push_back({KeyAction::Press, key}); }
    void release(Key key) { pending_keys_.push_back({KeyAction::Release, key}); }
    // Down (and held) for the next frame only, up at the one after.
    void tap(Key key) { pending_keys_.push_back({KeyAction::Tap, key}); }
    void pointer_down(Vec2 position, int id = 0) {
        pending_pointer_.push_back({PointerEvent::Kind::Down, id, position});
    }
    void pointer_move(Vec2 position, int id = 0) {
        pending_pointer_.push_back({PointerEvent::Kind::Move, id, position});
    }
    void pointer_up(Vec2 position, int id = 0) {
        pending_pointer_.push_back({PointerEvent::Kind::Up, id, position});
    }
    void scroll(float amount) { pending_wheel_ += amount; }
    // The acceleration from the next frame on.
    void set_tilt(Vec3 acceleration) { pending_tilt_ = acceleration; }
    // Pads by the driver's id; a pad that goes away lets go of everything.
    void pad_connected(int id) { pending_pads_.push_back({PadEvent::Connect, id}); }
    void pad_disconnected(int id) { pending_pads_.push_back({PadEvent::Disconnect, id}); }
    void pad_button(int id, PadButton b, bool down) {
        pending_pads_.push_back(
            {down ? PadEvent::Press : PadEvent::Release, id, static_cast<unsigned char>(b)});
    }
    // Sticks -1..1 (y up), triggers 0..1; values outside are clamped.
    void pad_axis(int id, PadAxis axis, float value) {
        pending_pads_.push_back({PadEvent::Axis, id, static_cast<unsigned char>(axis), value});
    }

    // The widget routing (the object holding the press of each pointer).
    PointerRouter& router() { return router_; }

    void frame_begin() override;
    void before_start() override;

  private:
    enum class KeyAction { Press, Release, Tap };
    struct PendingKey {
        KeyAction action;
        Key key;
    };
    // A keyboard axis between two actions' keys, smoothed; `pad` is the
    // pads' share of this frame.
    struct KeyAxis {
        std::string_view name;
        Action positive, negative;
        float value = 0;
        float pad = 0;
    };

    struct PadEvent {
        enum Kind { Connect, Disconnect, Press, Release, Axis };
        Kind kind;
        int id;
        unsigned char code = 0;
        float value = 0;
    };
    struct Pad {
        int id;
        PadState state;
    };

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t pad_index(PadButton b) { return static_cast<std::size_t>(b); }
    static std::size_t action_index(Action a) { return static_cast<std::size_t>(a); }
    void latch_pads();
    void apply(const PadEvent& e);
    bool pad_button_held(std::size_t button) const;
    void latch_actions();
    bool control_held(Control c) const;
    bool control_down(Control c) const;
    bool control_up(Control c) const;
    float control_value(Control c) const;
    float pad_part(const KeyAxis& axis) const;
    void key_goes_down(Key key);
    void key_goes_up(Key key);
    void latch_pointer();
    float raw(const KeyAxis& axis) const;
    const KeyAxis* axis(std::string_view name) const;

    Engine& engine_;
    std::bitset<kKeyCount> held_, down_, up_;
    std::vector<PendingKey> pending_keys_;
    std::vector<Key> tap_releases_;  // taps of the last frame, released at this one

    KeyAxis axes_[2] = {{"Horizontal", Action::SteerRight, Action::SteerLeft},
                        {"Vertical", Action::Throttle, Action::Brake}};

    std::vector<PointerEvent> pending_pointer_;
    std::vector<PointerEvent> events_;
    std::vector<Touch> touches_;
    Vec2 mouse_position_{}, mouse_delta_{};
    bool mouse_down_ = false, mouse_held_ = false, mouse_up_ = false;
    float wheel_ = 0, pending_wheel_ = 0;
    PointerRouter router_;

    Vec3 acceleration_{};
    std::optional<Vec3> pending_tilt_;

    std::vector<PadEvent> pending_pads_;
    std::vector<Pad> pads_;
    std::bitset<kPadButtonCount> pad_held_, pad_down_, pad_up_;
    // Each pad axis direction's value at the last frame, for its edges.
    std::array<float, kPadAxisCount> axis_last_{}, axis_now_{};

    Bindings bindings_ = Bindings::defaults();
    std::bitset<kActionCount> action_held_, action_down_, action_up_;
    MenuFocus focus_;
};

}  // namespace hp
