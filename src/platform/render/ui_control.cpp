/*
 * Applies the front end's queued widget commands to live sliders and text boxes. UiControl keeps
 * two pieces of state between calls: focus_, the text box being typed into, and drags_, the slider
 * each pointer holds with its rectangle. A press sets them, and later commands act through them.
 * The free functions do the actual edits and check again that the widget can still take them.
 */
#include "platform/render/ui_control.hpp"

#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ui_pointer.hpp"
#include "platform/engine/ui_reach.hpp"

namespace hp {

// The id is the component's address, so it means something only while the widget lives. No object
// has a null address, which leaves 0 free for "none".
WidgetId widget_id(const Component& widget) {
    return reinterpret_cast<std::uintptr_t>(&widget);
}

// Sets the value from the point's x and ignores y. With x 100, width 200 and a range of 0 to 10, a
// point at 150 gives 0.25 and so 2.5; points beyond either end are clamped. A zero width is
// refused, as it would divide by zero.
bool slide_to(const Ref<Slider>& slider, const Rect& rect, Vec2 point) {
    Slider* s = slider.get();
    if (!s || !s->interactable || !s->is_active_and_enabled() || rect.width == 0) return false;
    float t = clamp01((point.x - rect.x) / rect.width);
    s->set_value(lerpf(s->min_value(), s->max_value(), t));
    return true;
}

void type_into(const Ref<InputField>& field, std::string_view utf8) {
    InputField* f = field.get();
    if (!f || !f->is_active_and_enabled() || utf8.empty()) return;
    f->set_text(f->text() + std::string(utf8));
}

void erase_last(const Ref<InputField>& field) {
    InputField* f = field.get();
    if (!f || !f->is_active_and_enabled() || f->text().empty()) return;
    std::string t = f->text();
    // For "a" followed by a two-byte character, n starts at 2, steps back to the lead byte at 1,
    // and the erase leaves "a".
    std::size_t n = t.size() - 1;
    // Step back over UTF-8 continuation bytes (10xxxxxx) to the lead byte.
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    t.erase(n);
    f->set_text(std::move(t));
}

void submit(const Ref<InputField>& field) {
    if (InputField* f = field.get(); f && f->is_active_and_enabled()) f->submit();
}

WidgetId UiControl::typing() const {
    const InputField* f = focus_.get();
    return f ? widget_id(*f) : 0;
}

Slider* UiControl::dragging(int pointer) const {
    auto it = drags_.find(pointer);
    return it == drags_.end() ? nullptr : it->second.slider.get();
}

// A front end names the box of the frame it drew; if the focus has moved since, the ids differ and
// null makes apply() skip the command.
InputField* UiControl::field_for(WidgetId id) const {
    InputField* f = focus_.get();
    return f && id != 0 && widget_id(*f) == id ? f : nullptr;
}

// The widget drawn for the control that the pointer reaches (the engine's
// routing: not under a blocker or another control) takes it; buttons and
// pedals get the pointer's press through Input.
void UiControl::press(Vec2 p, int pointer) {
    InputField* hit_field = nullptr;
    if (GameObject* reached = pointer_hit(engine_, p).control) {
        const RectTransform* rt = layout_of(*reached);
        if (rt && rt->enabled()) {
            for (InputField* f : reached->get_components<InputField>())
                if (f->enabled()) hit_field = f;
            Slider* slider = nullptr;
            for (Slider* s : reached->get_components<Slider>())
                if (s->enabled()) slider = s;
            // A text box wins over a slider on the same object.
            if (!hit_field && slider) {
                const Rect rect = screen_rect(*rt);
                // The rectangle is kept from the press, so the whole drag is measured against it
                // even if the layout changes meanwhile.
                drags_[pointer] = {Ref<Slider>(slider), rect};
                slide_to(drags_[pointer].slider, rect, p);
            }
        }
    }
    // A mouse press on anything else clears the focus, while another pointer changes it only by
    // reaching a text box.
    if (pointer == 0 || hit_field) focus_ = Ref<InputField>(hit_field);
}

void UiControl::apply(UiCommands& commands) {
    for (const UiCommand& c : commands.list()) {
        switch (c.kind) {
            case UiCommand::Kind::Press:
                press(c.point, c.pointer);
                break;
            case UiCommand::Kind::Slide:
                if (auto it = drags_.find(c.pointer); it != drags_.end())
                    slide_to(it->second.slider, it->second.rect, c.point);
                break;
            case UiCommand::Kind::Release:
                drags_.erase(c.pointer);
                break;
            case UiCommand::Kind::Type:
                if (InputField* f = field_for(c.widget)) type_into(Ref<InputField>(f), c.text);
                break;
            case UiCommand::Kind::Erase:
                if (InputField* f = field_for(c.widget)) erase_last(Ref<InputField>(f));
                break;
            case UiCommand::Kind::Submit:
                if (InputField* f = field_for(c.widget)) {
                    submit(Ref<InputField>(f));
                    // The focus ends even if submit() did nothing because the box is inactive.
                    focus_ = nullptr;
                }
                break;
            case UiCommand::Kind::Stop:
                if (field_for(c.widget)) focus_ = nullptr;
                break;
        }
    }
    commands.clear();
}

}  // namespace hp
