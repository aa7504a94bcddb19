/*
 * Polls a saved flag every frame and reveals an object when it is raised.
 */
#include "level/sistem.hpp"

#include "platform/engine/log.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void sistem::update() {
    SaveStore& store = save_store(engine());
    if (store.get_int(keys::kHedefs) != 1) return;
    log().write("hedef olustu");
    show(hedefyeri, true);
    // Lowering the flag keeps later frames from getting this far; saving it makes that hold after
    // a restart too.
    store.set_int(keys::kHedefs, 0);
    store.save();
}

void sistem::reflect(TypeBuilder<sistem>& t) {
    t.field("hedefyeri", &sistem::hedefyeri);
}

}  // namespace hp
