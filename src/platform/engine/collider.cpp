/*
 * Answers whether a collider takes part in callbacks and which rigid body it belongs to, the
 * collider's own object being searched before its parents.
 */
#include "platform/engine/collider.hpp"

#include "platform/engine/game_object.hpp"

namespace hp {

bool Collider::participating() const {
    return is_active_and_enabled();
}

Component* Collider::attached_body() const {
    for (const GameObject* o = &game_object(); o; o = o->parent())
        for (auto& c : o->components())
            if (c->is_rigid_body() && !c->removed()) return c.get();
    return nullptr;
}

}  // namespace hp
