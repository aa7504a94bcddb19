/*
 * Reveals the parking place and moves an existing object to a random spot after a delay. With an
 * empty spot list `start` returns early, so the parking place is not shown either.
 */
#include "level/geciktirpark.hpp"

#include "level/delayed_pick.hpp"
#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void geciktirpark::start() {
    if (!has_candidates(*this, "geciktirpark", "Spawnyerler", Spawnyerler.size())) return;
    start_sequence(Place());
}

Sequence geciktirpark::Place() {
    const std::size_t spot = pick_index(*this, Spawnyerler.size());
    co_await wait_seconds(kDelayedPlacementSeconds);
    // Shown ahead of the checks below, so it appears even when the spot or the target object is
    // gone.
    show(parkyer, true);
    if (spot >= Spawnyerler.size() || !Vehicle) co_return;
    const Transform* at = Spawnyerler[spot].get();
    if (!at) co_return;
    Vehicle->set_position(at->position());
    Vehicle->set_rotation(at->rotation());
}

void geciktirpark::reflect(TypeBuilder<geciktirpark>& t) {
    t.field("Spawnyerler", &geciktirpark::Spawnyerler)
        .field("Vehicle", &geciktirpark::Vehicle)
        .field("parkyer", &geciktirpark::parkyer);
}

}  // namespace hp
