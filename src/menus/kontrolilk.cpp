/*
 * Plugs its own key and a second group into the inherited set-up, which calls `hide_ads` only when
 * the switch is saved.
 */
#include "menus/kontrolilk.hpp"

#include "platform/reflect/type_registry.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

std::string_view kontrolilk::ad_key() const {
    return keys::kKontrol;
}

void kontrolilk::hide_ads() {
    MenuControl::hide_ads();
    show(reklamlariki, false);
}

void kontrolilk::reflect(TypeBuilder<kontrolilk>& t) {
    t.field("reklamlariki", &kontrolilk::reklamlariki);
}

}  // namespace hp
