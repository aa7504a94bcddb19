#include "level/gecikme.hpp"

#include "level/delayed_pick.hpp"
#include "platform/engine/random.hpp"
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
    const auto spot =
        static_cast<std::size_t>(random().Range(0, static_cast<int>(Spawnyerler.size())));
    const auto vehicle =
        static_cast<std::size_t>(random().Range(0, static_cast<int>(Vehicle.size())));
    co_await wait_seconds(kDelayedPlacementSeconds);
    // The scene may have lost the spot or left the template empty meanwhile.
    const Transform* at = Spawnyerler[spot].get();
    if (!at || !Vehicle[vehicle]) co_return;
    instantiate(engine(), Vehicle[vehicle], at->position(), at->rotation());
}

void gecikme::reflect(TypeBuilder<gecikme>& t) {
    t.field("Spawnyerler", &gecikme::Spawnyerler).field("Vehicle", &gecikme::Vehicle);
}

}  // namespace hp
