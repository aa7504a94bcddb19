/*
 * Counts a timer down each frame and picks a new idle pose when it runs out; awake() makes the
 * first pick, after looking up the animator that pick() writes to.
 */
#include "platform/population/standing_crowd.hpp"

#include "platform/engine/animation.hpp"
#include "platform/engine/random.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void StandingCrowd::awake() {
    animator = game_object().get_component<Animator>();
    pick();
}

void StandingCrowd::update() {
    untilChange -= delta_time();
    if (untilChange <= 0) pick();
}

void StandingCrowd::pick() {
    currentIdle = random().Range(0, idleVariants);
    // The timer restarts at the full changeTime, so the overshoot of a long frame is dropped.
    untilChange = changeTime;
    if (Animator* a = animator.get()) a->set_integer("Idle", currentIdle);
}

void StandingCrowd::reflect(TypeBuilder<StandingCrowd>& t) {
    t.field("idleVariants", &StandingCrowd::idleVariants)
        .field("changeTime", &StandingCrowd::changeTime)
        .field("currentIdle", &StandingCrowd::currentIdle)
        .field("untilChange", &StandingCrowd::untilChange)
        .field("animator", &StandingCrowd::animator);
}

}  // namespace hp
