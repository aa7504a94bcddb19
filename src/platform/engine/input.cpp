/*
 * Collects what drivers report between frames and turns it into one steady state that game code
 * reads during the frame. frame_begin empties the queues for keys, pointer, tilt and pads, and
 * works out the action bits last, because they are built from the key and pad state. before_start
 * then moves the smoothed keyboard axes, adds the pads' share and passes the frame's pointer
 * events to the router before the menu focus is updated. Edges last one frame, while held state
 * carries over.
 */
#include "platform/engine/input.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"

namespace hp {

void Input::frame_begin() {
    down_.reset();
    up_.reset();
    // Taps of the last frame go up first, then this frame's reports in order:
    // a press and a release reported together give both edges in one frame.
    for (Key k : tap_releases_) key_goes_up(k);
    tap_releases_.clear();
    for (const PendingKey& p : pending_keys_) {
        switch (p.action) {
            case KeyAction::Press:
                key_goes_down(p.key);
                break;
            case KeyAction::Release:
                key_goes_up(p.key);
                break;
            case KeyAction::Tap:
                key_goes_down(p.key);
                // The key stays held for this whole frame and is let go at the start of the next
                // frame_begin. A tap reported during frame 5 is down in frame 6 and up in frame 7.
                tap_releases_.push_back(p.key);
                break;
        }
    }
    pending_keys_.clear();

    latch_pointer();

    if (pending_tilt_) {
        acceleration_ = *pending_tilt_;
        pending_tilt_.reset();
    }

    latch_pads();
    latch_actions();
}

void Input::latch_pads() {
    pad_down_.reset();
    pad_up_.reset();
    // Last frame's values are kept before the events change anything, since control_down and
    // control_up find an axis edge by comparing the two arrays.
    axis_last_ = axis_now_;
    for (const PadEvent& e : pending_pads_) apply(e);
    pending_pads_.clear();
    for (std::size_t a = 0; a < kPadAxisCount; ++a) {
        float v = 0;
        for (const Pad& p : pads_) {
            float pv = p.state.value(static_cast<PadAxis>(a));
            if (std::abs(pv) > std::abs(v)) v = pv;
        }
        axis_now_[a] = v;
    }
}

bool Input::pad_button_held(std::size_t button) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [&](const Pad& p) { return p.state.buttons[button]; });
}

// Edges come from the combined state event by event, so a press and a
// release reported together give both in one frame, as keys do.
void Input::apply(const PadEvent& e) {
    auto pad = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == e.id; });
    if (e.kind == PadEvent::Connect) {
        if (pad == pads_.end()) pads_.push_back({e.id, {}});
        return;
    }
    // Reports for an id that is not connected are dropped, so a pad must be connected before its
    // buttons and axes count.
    if (pad == pads_.end()) return;
    const std::bitset<kPadButtonCount> before = pad_held_;
    switch (e.kind) {
        case PadEvent::Disconnect:
            pads_.erase(pad);
            break;
        case PadEvent::Press:
        case PadEvent::Release:
            if (e.code < kPadButtonCount) pad->state.buttons[e.code] = e.kind == PadEvent::Press;
            break;
        case PadEvent::Axis:
            if (e.code < kPadAxisCount) {
                // This test relies on the two triggers being the last values of PadAxis; they
                // clamp to 0..1 and the sticks to -1..1.
                const bool trigger = e.code >= static_cast<unsigned char>(PadAxis::LeftTrigger);
                pad->state.axes[e.code] = std::clamp(e.value, trigger ? 0.0f : -1.0f, 1.0f);
            }
            break;
        case PadEvent::Connect:
            break;
    }
    // Held means held on at least one pad. If two pads hold A and one lets go or disconnects, the
    // bit stays set and no up edge appears; the edge comes when the second lets go as well.
    for (std::size_t b = 0; b < kPadButtonCount; ++b) pad_held_[b] = pad_button_held(b);
    pad_down_ |= pad_held_ & ~before;
    pad_up_ |= before & ~pad_held_;
}

float Input::get_pad_axis(PadAxis axis) const {
    return axis_now_[static_cast<std::size_t>(axis)];
}

// Each axis direction reads its own half of the travel as 0..1: with the axis at -0.7, AxisPlus
// gives 0 and AxisMinus gives 0.7.
float Input::control_value(Control c) const {
    switch (c.kind) {
        case Control::Kind::Key:
            return get_key(c.as_key()) ? 1.0f : 0.0f;
        case Control::Kind::Button:
            return get_pad_button(c.as_button()) ? 1.0f : 0.0f;
        case Control::Kind::AxisPlus:
            return std::max(0.0f, get_pad_axis(c.as_axis()));
        case Control::Kind::AxisMinus:
            return std::max(0.0f, -get_pad_axis(c.as_axis()));
    }
    return 0;
}

bool Input::control_held(Control c) const {
    return c.is_key() ? get_key(c.as_key()) : control_value(c) >= kAxisPressPoint;
}

bool Input::control_down(Control c) const {
    switch (c.kind) {
        case Control::Kind::Key:
            return get_key_down(c.as_key());
        case Control::Kind::Button:
            return get_pad_button_down(c.as_button());
        default: {
            // Flipping the sign lets one comparison serve both directions. LeftX going from -0.3
            // to -0.6 becomes 0.3 to 0.6 for AxisMinus, which crosses 0.5 and counts as a press in
            // this frame.
            const float sign = c.kind == Control::Kind::AxisPlus ? 1.0f : -1.0f;
            const auto a = static_cast<std::size_t>(c.as_axis());
            return sign * axis_now_[a] >= kAxisPressPoint && sign * axis_last_[a] < kAxisPressPoint;
        }
    }
}

bool Input::control_up(Control c) const {
    switch (c.kind) {
        case Control::Kind::Key:
            return get_key_up(c.as_key());
        case Control::Kind::Button:
            return get_pad_button_up(c.as_button());
        default: {
            const float sign = c.kind == Control::Kind::AxisPlus ? 1.0f : -1.0f;
            const auto a = static_cast<std::size_t>(c.as_axis());
            return sign * axis_now_[a] < kAxisPressPoint && sign * axis_last_[a] >= kAxisPressPoint;
        }
    }
}

void Input::latch_actions() {
    for (const ActionInfo& info : all_actions()) {
        const std::size_t i = action_index(info.action);
        bool held = false, down = false, up = false;
        // The bound controls are joined with "or", edges included. With W and Up both bound to
        // Throttle, pressing Up while W is held gives another down edge, and releasing one of them
        // gives an up edge while the action is still held.
        for (Control c : bindings_.controls(info.action)) {
            held = held || control_held(c);
            down = down || control_down(c);
            up = up || control_up(c);
        }
        action_held_[i] = held;
        action_down_[i] = down;
        action_up_[i] = up;
    }
}

float Input::action_value(Action a) const {
    float v = 0;
    for (Control c : bindings_.controls(a)) v = std::max(v, control_value(c));
    return v;
}

// Keys are left out because raw() already feeds them into the smoothed value. With the default
// bindings, triggers reading 0.8 and 0.3 give Vertical a pad share of 0.8 - 0.3 = 0.5.
float Input::pad_part(const KeyAxis& a) const {
    float plus = 0, minus = 0;
    for (Control c : bindings_.controls(a.positive))
        if (!c.is_key()) plus = std::max(plus, control_value(c));
    for (Control c : bindings_.controls(a.negative))
        if (!c.is_key()) minus = std::max(minus, control_value(c));
    return plus - minus;
}

void Input::key_goes_down(Key key) {
    auto i = index(key);
    if (held_[i]) return;
    held_[i] = true;
    down_[i] = true;
}

void Input::key_goes_up(Key key) {
    auto i = index(key);
    if (!held_[i]) return;
    held_[i] = false;
    up_[i] = true;
}

void Input::latch_pointer() {
    // Touches that ended stayed listed for one frame so the game could see the Ended phase; they
    // go now, before new events are applied.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.deltaPosition = {};
        t.phase = TouchPhase::Stationary;
    }
    mouse_down_ = mouse_up_ = false;
    mouse_delta_ = {};
    wheel_ = std::exchange(pending_wheel_, 0.0f);

    events_.assign(pending_pointer_.begin(), pending_pointer_.end());
    pending_pointer_.clear();
    for (const PointerEvent& e : events_) {
        // An ended touch is skipped, so a finger id that lifts and lands again within one frame
        // starts a new touch beside the old one.
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) {
            return t.fingerId == e.id && t.phase != TouchPhase::Ended;
        });
        Touch* t = it == touches_.end() ? nullptr : &*it;
        if (t) {
            t->deltaPosition = t->deltaPosition + (e.position - t->position);
            t->position = e.position;
        }
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                if (!t) touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
                if (e.id == 0 && !mouse_held_) mouse_down_ = mouse_held_ = true;
                break;
            case PointerEvent::Kind::Move:
                if (t && t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                break;
            case PointerEvent::Kind::Up:
                if (t) t->phase = TouchPhase::Ended;
                if (e.id == 0 && mouse_held_) {
                    mouse_held_ = false;
                    mouse_up_ = true;
                }
                break;
        }
        if (e.id == 0) {
            mouse_delta_ = mouse_delta_ + (e.position - mouse_position_);
            mouse_position_ = e.position;
        }
    }
}

void Input::before_start() {
    // At 60 frames a second a step is 3 / 60 = 0.05, so an axis needs 20 frames from 0 to 1.
    float step = kAxisSpeed * static_cast<float>(engine_.unscaled_delta_time());
    for (KeyAxis& a : axes_) {
        float target = raw(a);
        // The opposite key pressed: from neutral at once, then onwards.
        if (target != 0 && a.value * target < 0) a.value = 0;
        a.value = move_towards(a.value, target, step);
        a.pad = pad_part(a);
    }
    router_.deliver(engine_, events_);
    focus_.update(engine_, *this);
}

// The keyboard's target: the bound keys only.
float Input::raw(const KeyAxis& a) const {
    auto held = [&](Action action) {
        for (Control c : bindings_.controls(action))
            if (c.is_key() && get_key(c.as_key())) return true;
        return false;
    };
    float r = 0;
    if (held(a.positive)) r += 1;
    if (held(a.negative)) r -= 1;
    return r;
}

const Input::KeyAxis* Input::axis(std::string_view name) const {
    for (const KeyAxis& a : axes_)
        if (a.name == name) return &a;
    return nullptr;
}

float Input::get_axis(std::string_view name) const {
    if (const KeyAxis* a = axis(name))
        return std::abs(a->pad) > std::abs(a->value) ? a->pad : a->value;
    if (name == "Mouse X") return mouse_delta_.x * kMouseAxisScale;
    if (name == "Mouse Y") return mouse_delta_.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return wheel_ * kMouseAxisScale;
    return 0;
}

float Input::get_axis_raw(std::string_view name) const {
    if (const KeyAxis* a = axis(name)) {
        float keys = raw(*a);
        // Here a held key beats the pad however far it is pushed; the pad is read when no key is
        // held or opposite keys cancel.
        return keys != 0 || a->pad == 0 ? keys : a->pad;
    }
    return get_axis(name);
}

}  // namespace hp
