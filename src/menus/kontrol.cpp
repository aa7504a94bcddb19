/*
 * Supplies the key that the inherited start and `noads` use for the switch, and adds one unlock
 * that works on the save store.
 */
#include "menus/kontrol.hpp"

#include "menus/unlock_all.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp {

std::string_view kontrol::ad_key() const {
    return keys::kAds;
}

void kontrol::tummodifyeac() {
    unlock_modifications(save_store(engine()));
}

void kontrol::reflect(TypeBuilder<kontrol>& t) {
    t.op("tummodifyeac", &kontrol::tummodifyeac);
}

}  // namespace hp
