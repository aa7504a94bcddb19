/*
 * Watches the judge each frame and switches the countdown and stopwatch off once, when the attempt
 * is over.
 */
#include "level/time_trial.hpp"

#include "level/parking_manager.hpp"
#include "level/time_down.hpp"
#include "level/timer.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void TimeTrial::start() {
    // Read once here, because update later disables the countdown and its enabled state would no
    // longer tell.
    timed_ = countdown && countdown->enabled();
}

void TimeTrial::update() {
    if (over_) return;
    // A missing judge falls through and counts as the end.
    if (manager && !manager->won() && manager->enabled()) return;
    over_ = true;
    if (countdown) countdown->set_enabled(false);
    if (stopwatch) stopwatch->set_enabled(false);
}

double TimeTrial::seconds_left() const {
    // 1 minute and 30 seconds give 90.
    return countdown ? countdown->minutes * 60.0 + countdown->seconds : 0;
}

void TimeTrial::reflect(TypeBuilder<TimeTrial>& t) {
    t.field("manager", &TimeTrial::manager)
        .field("countdown", &TimeTrial::countdown)
        .field("stopwatch", &TimeTrial::stopwatch)
        .property<bool>(
            "timed", [](const TimeTrial& c) { return c.timed(); }, nullptr)
        .property<bool>(
            "over", [](const TimeTrial& c) { return c.over_; }, nullptr);
}

}  // namespace hp
