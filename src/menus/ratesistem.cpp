/*
 * Decides at start whether the rating panel shows, and saves the answer that keeps it hidden at
 * later starts.
 */
#include "menus/ratesistem.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void ratesistem::start() {
    show(ratepanel, save_store(engine()).get_int(keys::kRate) != keys::kSwitchOn);
}

// Only saves the flag; a panel already on screen is not hidden here.
void ratesistem::ratekaydet() {
    SaveStore& store = save_store(engine());
    store.set_int(keys::kRate, keys::kSwitchOn);
    store.save();
}

void ratesistem::reflect(TypeBuilder<ratesistem>& t) {
    t.field("ratepanel", &ratesistem::ratepanel).op("ratekaydet", &ratesistem::ratekaydet);
}

}  // namespace hp
