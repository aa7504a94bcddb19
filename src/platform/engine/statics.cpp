/*
 * Keeps a process-wide list of reset callbacks and runs them in the order they were registered.
 */
#include "platform/engine/statics.hpp"

#include <vector>

namespace hp {

namespace {
std::vector<std::function<void()>>& resets() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void register_static_reset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void reset_statics() {
    for (auto& r : resets()) r();
}

}  // namespace hp
