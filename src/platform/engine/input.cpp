#include "platform/engine/input.hpp"

#include <algorithm>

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
    float step = kAxisSpeed * static_cast<float>(engine_.unscaled_delta_time());
    for (KeyAxis& a : axes_) {
        float target = raw(a);
        // The opposite key pressed: from neutral at once, then onwards.
        if (target != 0 && a.value * target < 0) a.value = 0;
        a.value = move_towards(a.value, target, step);
    }
    router_.deliver(engine_, events_);
}

float Input::raw(const KeyAxis& a) const {
    float r = 0;
    if (get_key(a.positive) || get_key(a.alt_positive)) r += 1;
    if (get_key(a.negative) || get_key(a.alt_negative)) r -= 1;
    return r;
}

const Input::KeyAxis* Input::axis(std::string_view name) const {
    for (const KeyAxis& a : axes_)
        if (a.name == name) return &a;
    return nullptr;
}

float Input::get_axis(std::string_view name) const {
    if (const KeyAxis* a = axis(name)) return a->value;
    if (name == "Mouse X") return mouse_delta_.x * kMouseAxisScale;
    if (name == "Mouse Y") return mouse_delta_.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return wheel_ * kMouseAxisScale;
    return 0;
}

float Input::get_axis_raw(std::string_view name) const {
    if (const KeyAxis* a = axis(name)) return raw(*a);
    return get_axis(name);
}

}  // namespace hp
