#pragma once

#include <map>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/service.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/render/ui_commands.hpp"

namespace hp {

// The id a snapshot gives a slider or text box (never 0).
WidgetId widget_id(const Component& widget);

// What may be done to a widget between frames, the way a player does: drag
// a slider, type into a text box. A widget destroyed meanwhile (a null Ref)
// or one that cannot take input is left alone.

// Sets the slider to the value under the pointer's x in its rectangle
// (left edge the minimum); returns whether it took the drag.
bool slide_to(const Ref<Slider>& slider, const Rect& rect, Vec2 point);
// Appends UTF-8 text to the field.
void type_into(const Ref<InputField>& field, std::string_view utf8);
// Removes the field's last character (a whole UTF-8 sequence).
void erase_last(const Ref<InputField>& field);
// The player finished editing.
void submit(const Ref<InputField>& field);

// The engine's side of a front end's UiCommands: which slider each pointer
// drags and which text box is typed into. apply() runs the queue in order
// (between frames, before the next one) and empties it.
class UiControl final : public Service {
  public:
    explicit UiControl(Engine& engine) : engine_(engine) {}

    void apply(UiCommands& commands);
    // The text box being typed into (0: none, also once it is gone).
    WidgetId typing() const;
    // The slider that pointer drags (null: none).
    Slider* dragging(int pointer) const;

  private:
    void press(Vec2 p, int pointer);
    InputField* field_for(WidgetId id) const;

    Engine& engine_;
    Ref<InputField> focus_;
    struct Drag {
        Ref<Slider> slider;
        Rect rect;
    };
    std::map<int, Drag> drags_;
};

}  // namespace hp
