/*
 * Runs button clicks and applies changes to slider and text values. The setters store the new
 * value before telling listeners, and tell them only when it differs and the engine is not in a
 * batch.
 */
#include "platform/engine/ui_widgets.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"

namespace hp {

bool Button::click() {
    if (!can_click()) return false;
    onClick.invoke();
    clicked_();
    return true;
}

float Slider::clamp(float v) const {
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const {
    return clamp(value_);
}

bool Slider::building() const {
    // Fields set while a scene or a copy is being built tell no one.
    return engine().in_batch();
}

void Slider::assign(float v, bool notify) {
    float before = value();
    // During a build the raw value is kept, because a bound set later may widen the range: 5
    // against 0..1 reads as 1, then as 5 once the maximum is 10.
    value_ = building() ? v : clamp(v);
    float now = value();
    if (!notify || now == before || building()) return;
    onValueChanged.invoke(now);
    value_changed_(now);
}

void Slider::set_bound(float& bound, float v) {
    float before = value();
    bound = v;
    if (building()) return;
    value_ = clamp(value_);
    if (value_ == before) return;
    onValueChanged.invoke(value_);
    value_changed_(value_);
}

void InputField::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (engine().in_batch()) return;
    value_changed_(text_);
}

}  // namespace hp
