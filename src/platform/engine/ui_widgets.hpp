#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/assets.hpp"
#include "platform/engine/calls.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/text_anchor.hpp"

namespace hp {

class Object;

// A text label (UTF-8), drawn in its object's RectTransform; lines longer
// than the rectangle wrap at spaces.
class Text final : public Component {
  public:
    std::string text;
    Color color{0.196f, 0.196f, 0.196f, 1.0f};
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// A push button. Its scene-bound calls (`onClick`) run first, then the
// listeners added from code.
class Button final : public Component {
  public:
    bool interactable = true;
    CallList<> onClick;

    // Runs the click when the button is interactable, enabled and on an
    // active object; returns whether it did.
    bool click();
    // A listener that ends with its owner (a behaviour, usually).
    void add_listener(const Object& owner, std::function<void()> fn) {
        clicked_.subscribe(owner, std::move(fn));
    }
    bool can_click() const { return interactable && is_active_and_enabled(); }

  private:
    Event<> clicked_;
};

// A value between a minimum and a maximum. The value always reads clamped to
// the range (either bound may be the larger); a change made outside a scene
// build or template copy invokes `onValueChanged` (with the new value) and
// then the code listeners.
class Slider final : public Component {
  public:
    bool interactable = true;
    bool wholeNumbers = false;
    CallList<float> onValueChanged;

    float value() const;
    float min_value() const { return min_; }
    float max_value() const { return max_; }
    void set_value(float v) { assign(v, true); }
    void set_value_without_notify(float v) { assign(v, false); }
    // Changing a bound re-clamps the value (and notifies when it moved).
    void set_min_value(float v) { set_bound(min_, v); }
    void set_max_value(float v) { set_bound(max_, v); }

    void add_listener(const Object& owner, std::function<void(float)> fn) {
        value_changed_.subscribe(owner, std::move(fn));
    }

  private:
    float clamp(float v) const;
    void assign(float v, bool notify);
    void set_bound(float& bound, float v);
    bool building() const;

    float min_ = 0, max_ = 1, value_ = 0;
    Event<float> value_changed_;
};

// A text box the player types into. A change of `text` (outside a scene
// build) tells the value listeners; `submit()` tells the end-of-edit ones.
class InputField final : public Component {
  public:
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    // The player finished editing (the front end calls this on Return).
    void submit() { end_edit_(text_); }

    Event<const std::string&>& value_changed() { return value_changed_; }
    Event<const std::string&>& end_edit() { return end_edit_; }

  private:
    std::string text_;
    Event<const std::string&> value_changed_;
    Event<const std::string&> end_edit_;
};

// A picture. `fillAmount` reads in 0..1. An image is see-through for the
// pointer unless `raycastTarget` is set: then it is a blocker that takes a
// press over it and stops it (a modal panel's dim backdrop, a lock overlay).
class Image final : public Component {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color{};
    bool raycastTarget = false;
    // The material the image is drawn with; none: the front end's plain UI
    // material, which nothing in the game changes.
    std::shared_ptr<Material> material;

    float fill_amount() const { return fill_; }
    void set_fill_amount(float v) { fill_ = clamp01(v); }

  private:
    float fill_ = 1;
};

}  // namespace hp
