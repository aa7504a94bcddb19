/*
 * Applies a player's actions to live widgets through the Refs a snapshot carries, checking each
 * widget again at the time of the call.
 */
#include "platform/render/ui_control.hpp"

#include <string>

namespace hp {

bool slide_to(const Ref<Slider>& slider, const Rect& rect, Vec2 point) {
    Slider* s = slider.get();
    if (!s || !s->interactable || !s->is_active_and_enabled() || rect.width == 0) return false;
    // With the left edge at 100 and a width of 200, x = 150 gives 0.25, which is 15 on a 10..30
    // slider. Positions past an edge clamp to that end.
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
    // The empty check above keeps this from wrapping. For "aé", stored in three bytes, n goes from
    // 2 back to 1 and "a" remains.
    std::size_t n = t.size() - 1;
    // Step back over UTF-8 continuation bytes (10xxxxxx) to the lead byte.
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    t.erase(n);
    f->set_text(std::move(t));
}

void submit(const Ref<InputField>& field) {
    if (InputField* f = field.get(); f && f->is_active_and_enabled()) f->submit();
}

}  // namespace hp
