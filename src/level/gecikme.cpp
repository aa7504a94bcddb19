/*
 * Spawns a random vehicle prefab at a random spot after a delay. `start` checks both lists before
 * running `Place`, because `pick_index` needs at least one candidate.
 */
#include "level/gecikme.hpp"

#include "level/delayed_pick.hpp"
#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void gecikme::start() {
    if (!has_candidates(*this, "gecikme", "Spawnyerler", Spawnyerler.size()) ||
        !has_candidates(*this, "gecikme", "Vehicle", Vehicle.size()))
        return;
    start_sequence(Place());
}

Sequence gecikme::Place() {
    // Indices rather than references are kept across the wait, so both must be checked against the
    // list sizes again before use.
    const std::size_t spot = pick_index(*this, Spawnyerler.size());
    const std::size_t vehicle = pick_index(*this, Vehicle.size());
    co_await wait_seconds(kDelayedPlacementSeconds);
    // The lists may have changed meanwhile, or the spot been destroyed.
    if (spot >= Spawnyerler.size() || vehicle >= Vehicle.size()) co_return;
    const Transform* at = Spawnyerler[spot].get();
    if (!at || !Vehicle[vehicle]) co_return;
    instantiate(engine(), Vehicle[vehicle], at->position(), at->rotation());
}

void gecikme::reflect(TypeBuilder<gecikme>& t) {
    t.field("Spawnyerler", &gecikme::Spawnyerler).field("Vehicle", &gecikme::Vehicle);
}

}  // namespace hp
