/*
 * Resolves a component's surroundings through its owning object and works out whether it is active
 * or dying; a change of the enabled flag goes through the engine, which runs the resulting hooks.
 */
#include "platform/engine/component.hpp"

#include "platform/engine/engine.hpp"

namespace hp {

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}

void Component::set_enabled(bool value) {
    if (enabled_ == value) return;
    // Once destroyed, only the flag changes and no hook runs.
    if (destroyed()) {
        enabled_ = value;
        return;
    }
    engine().set_component_enabled(*this, value);
}

bool Component::being_destroyed() const {
    return dying_ || destroyed() || owner_->being_destroyed();
}

bool Component::is_active_and_enabled() const {
    return enabled_ && !destroyed() && owner_->active_in_hierarchy();
}

}  // namespace hp
