/*
 * Works the offset out afresh from total time instead of adding to it, so uneven frames cause no
 * drift: speed 0.5 after 10 seconds gives `start_offset` + 5.
 */
#include "menus/parallax.hpp"

#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void Parallax::update() {
    offset = {static_cast<float>(start_offset + speed * time()), 0};
    if (auto* image = game_object().get_component<Image>(); image && image->material)
        image->material->mainTextureOffset = offset;
}

void Parallax::reflect(TypeBuilder<Parallax>& t) {
    t.field("speed", &Parallax::speed)
        .field("start", &Parallax::start_offset)
        .field("offset", &Parallax::offset);
}

}  // namespace hp
