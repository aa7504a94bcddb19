#pragma once

#include <string>
#include <string_view>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

class Text;
class AudioSource;
class MeshRenderer;
struct Color;

// Small null-tolerant scene operations shared by the game's behaviours. A
// scene may leave a reference unset (a level without a help panel); the
// operation then does nothing.

// Shows or hides the object.
void show(const Ref<GameObject>& object, bool visible);
// Shows or hides the object that carries the label.
void show_object_of(const Ref<Text>& label, bool visible);
void set_text(const Ref<Text>& label, std::string_view text);
// Sets the colour of the renderer's own material.
void tint(const Ref<MeshRenderer>& renderer, const Color& color);

}  // namespace hp
