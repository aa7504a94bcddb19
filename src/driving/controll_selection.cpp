/*
 * Stores the player's choice of control scheme under two keys and hides menu objects on request.
 * InputSystem reads the second key when it starts, so a running level keeps its scheme.
 */
#include "driving/controll_selection.hpp"

#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp {

void ControllSelection::SelectControl(int id) {
    SaveStore& store = save_store(engine());
    store.set_int(keys::kControll, id);
    store.set_int(keys::kControlType, id);
}

void ControllSelection::SetFalse(GameObject* target) {
    if (target) target->set_active(false);
}

void ControllSelection::reflect(TypeBuilder<ControllSelection>& t) {
    t.op("SelectControl", &ControllSelection::SelectControl)
        .op("SetFalse", &ControllSelection::SetFalse);
}

}  // namespace hp
