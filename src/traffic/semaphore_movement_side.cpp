/*
 * Tracks the pedestrians on a crossing and passes the light state on to them. awake() subscribes
 * to the heads, whose changes go to the move-state methods. The trigger callbacks keep a list of
 * pedestrians and, while one stays inside, set its redLight to the inverse of peopleMoveState.
 * Vehicles get only the inside flag. A leaving pedestrian drops one list entry at once, while
 * StopInside() resets its flags after a delay.
 */
#include "traffic/semaphore_movement_side.hpp"

#include <algorithm>

#include "platform/engine/collider.hpp"
#include "platform/reflect/type_registry.hpp"
#include "traffic/head_list.hpp"
#include "traffic/junction_flags.hpp"

namespace hp {

namespace {
constexpr float kMovingSpeed = 0.1f;
constexpr double kStopInsideSeconds = 1.0;

// Gives null for a wrong tag as well as for a missing agent, so callers test only the pointer.
PedestrianAgent* pedestrian_of(const Collider& other) {
    const GameObject& object = other.game_object();
    if (!object.compare_tag("People")) return nullptr;
    return object.get_component_in_parent<PedestrianAgent>();
}
}  // namespace

std::int32_t SemaphoreMovementSide::PassersbiesOnCrosswalk() const {
    // Counts list entries that still name a pedestrian; one that entered with two colliders has
    // two entries and counts twice.
    return static_cast<std::int32_t>(
        std::count_if(passersbies.begin(), passersbies.end(),
                      [](const Ref<PedestrianAgent>& p) { return static_cast<bool>(p); }));
}

bool SemaphoreMovementSide::IsPassersbiesMoving() const {
    // The reference is tested before speed is read, and a speed equal to kMovingSpeed counts as
    // moving.
    return std::any_of(passersbies.begin(), passersbies.end(),
                       [](const Ref<PedestrianAgent>& p) { return p && p->speed >= kMovingSpeed; });
}

void SemaphoreMovementSide::awake() {
    for_each_head(carSemaphores, [this](ViewCarSemaphore& h) {
        h.OnCarGreenChanged.subscribe(*this, [this](bool s) { ChangeForwardMoveState(s); });
        h.OnArrowChanged.subscribe(*this, [this](bool s) { ChangeArrowMoveState(s); });
    });
    for_each_head(peopleSemaphores, [this](ViewPeopleSemaphore& h) {
        h.OnPeopleGreenChanged.subscribe(*this, [this](bool s) { ChangePeopleMoveState(s); });
    });
}

void SemaphoreMovementSide::on_trigger_enter(Collider& other) {
    if (PedestrianAgent* agent = pedestrian_of(other)) {
        // Clears out pedestrians that were removed from the scene, so their empty entries do not
        // pile up.
        drop_removed();
        passersbies.emplace_back(agent);
    }
}

void SemaphoreMovementSide::on_trigger_stay(Collider& other) {
    if (PedestrianAgent* agent = pedestrian_of(other)) {
        agent->insideJunction = true;
        // Rewritten on every stay call, so a light change also reaches pedestrians already on the
        // crossing.
        agent->redLight = !peopleMoveState;
    }
    set_vehicle_inside_junction(other, true);
}

void SemaphoreMovementSide::on_trigger_exit(Collider& other) {
    set_vehicle_inside_junction(other, false);
    if (PedestrianAgent* agent = pedestrian_of(other)) {
        // Vehicles lose the flag at once, but a pedestrian keeps its flags for another second
        // after leaving.
        start_sequence(StopInside(Ref<PedestrianAgent>(agent)));
        remove_first_entry(*agent);
    }
}

void SemaphoreMovementSide::remove_first_entry(const PedestrianAgent& agent) {
    // A pedestrian removed from the scene while on the crossing leaves with
    // its colliders; its entries read empty by then and go with the others.
    drop_removed();
    auto it = std::find_if(passersbies.begin(), passersbies.end(),
                           [&](const Ref<PedestrianAgent>& p) { return p.get() == &agent; });
    // Erases a single entry, so a pedestrian listed twice stays listed until its second exit.
    if (it != passersbies.end()) passersbies.erase(it);
}

void SemaphoreMovementSide::drop_removed() {
    std::erase_if(passersbies, [](const Ref<PedestrianAgent>& p) { return !p; });
}

Sequence SemaphoreMovementSide::StopInside(Ref<PedestrianAgent> agent) {
    co_await wait_seconds(kStopInsideSeconds);
    // The pedestrian may have been removed from the scene in the meantime.
    if (PedestrianAgent* a = agent.get()) {
        a->insideJunction = false;
        a->redLight = false;
        // Puts back the animation state that the agent itself remembered.
        a->animationState = a->rememberedState;
    }
}

void SemaphoreMovementSide::reflect(TypeBuilder<SemaphoreMovementSide>& t) {
    t.field("passersbies", &SemaphoreMovementSide::passersbies)
        .field("arrowMoveState", &SemaphoreMovementSide::arrowMoveState)
        .field("forwardMoveState", &SemaphoreMovementSide::forwardMoveState)
        .field("peopleMoveState", &SemaphoreMovementSide::peopleMoveState)
        .field("flicker", &SemaphoreMovementSide::flicker)
        .field("carSemaphores", &SemaphoreMovementSide::carSemaphores)
        .field("peopleSemaphores", &SemaphoreMovementSide::peopleSemaphores);
    // These properties are given a getter and a null last argument, because their values follow
    // from the lights and the list.
    t.property<bool>(
         "ForwardMoveState", [](const SemaphoreMovementSide& z) { return z.ForwardMoveState(); },
         nullptr)
        .property<bool>(
            "ArrowMoveState", [](const SemaphoreMovementSide& z) { return z.ArrowMoveState(); },
            nullptr)
        .property<bool>(
            "PeopleMoveState", [](const SemaphoreMovementSide& z) { return z.PeopleMoveState(); },
            nullptr)
        .property<int>(
            "PassersbiesOnCrosswalk",
            [](const SemaphoreMovementSide& z) { return z.PassersbiesOnCrosswalk(); }, nullptr)
        .property<bool>(
            "IsPassersbiesMoving",
            [](const SemaphoreMovementSide& z) { return z.IsPassersbiesMoving(); }, nullptr);
}

}  // namespace hp
