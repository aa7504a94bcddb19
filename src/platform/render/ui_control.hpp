#pragma once

#include <string_view>

#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp {

// What a front end may do to the widgets it draws, between frames, the way
// a player does: drag a slider, type into a text box. A widget destroyed
// meanwhile (a null Ref) or one that cannot take input is left alone.

// Sets the slider to the value under the pointer's x in its rectangle
// (left edge the minimum); returns whether it took the drag.
bool slide_to(const Ref<Slider>& slider, const Rect& rect, Vec2 point);
// Appends UTF-8 text to the field.
void type_into(const Ref<InputField>& field, std::string_view utf8);
// Removes the field's last character (a whole UTF-8 sequence).
void erase_last(const Ref<InputField>& field);
// The player finished editing.
void submit(const Ref<InputField>& field);

}  // namespace hp
