/*
 * Wraps single scene changes in a reference check, so callers need not test for unset references.
 */
#include "state/scene_ops.hpp"

#include "platform/engine/render.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp {

void show(const Ref<GameObject>& object, bool visible) {
    if (object) object->set_active(visible);
}

void show_object_of(const Ref<Text>& label, bool visible) {
    if (label) label->game_object().set_active(visible);
}

void set_text(const Ref<Text>& label, std::string_view text) {
    if (label) label->text = text;
}

void tint(const Ref<MeshRenderer>& renderer, const Color& color) {
    if (!renderer) return;
    // A renderer may have no material to give, so the result is tested too.
    if (auto material = renderer->material()) material->color = color;
}

}  // namespace hp
