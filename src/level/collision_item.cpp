/*
 * Takes the coin penalty by calling the wallet's `kazass` from the hook CollisionSensor runs
 * before the alarm sound.
 */
#include "level/collision_item.hpp"

#include "platform/reflect/type_registry.hpp"
#include "state/t_money.hpp"

namespace hp {

void CollisionItem::before_alarm() {
    if (sistem) sistem->kazass();
}

void CollisionItem::reflect(TypeBuilder<CollisionItem>& t) {
    t.field("sistem", &CollisionItem::sistem);
}

}  // namespace hp
