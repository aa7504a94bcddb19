/*
 * Queues objects with the game time they are due, then destroys the due ones before start.
 */
#include "platform/engine/timed_removal.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace hp {

namespace {
constexpr double kTolerance = 1e-9;
}  // namespace

void TimedRemovals::destroy_after(GameObject& object, double seconds) {
    pending_.push_back({Ref<GameObject>(object), engine_.time() + std::max(seconds, 0.0)});
}

void TimedRemovals::before_start() {
    if (pending_.empty()) return;
    const double now = engine_.time();
    // Taken out first: a destroy hook may schedule another removal.
    std::vector<Ref<GameObject>> due;
    std::erase_if(pending_, [&](const Pending& p) {
        // The object is already gone: the entry is dropped with nothing to destroy.
        if (!p.object) return true;
        if (p.due > now + kTolerance) return false;
        due.push_back(p.object);
        return true;
    });
    // Destroying one object may also end a later one in this list, so each Ref is checked again.
    for (Ref<GameObject>& object : due)
        if (object) engine_.destroy(*object);
}

}  // namespace hp
