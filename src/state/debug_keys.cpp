/*
 * Reads the "debugKeys" switch from the App service's configuration, with false as the fallback.
 */
#include "state/debug_keys.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"

namespace hp {

bool debug_keys_enabled(Engine& engine) {
    return engine.service<App>().config_bool("debugKeys", false);
}

}  // namespace hp
