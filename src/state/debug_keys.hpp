#pragma once

namespace hp {

class Engine;

// Whether the developer keys (H erases the whole save, E adds coins) are on:
// the configuration value "debugKeys" (a script's `config debugKeys true` or
// the command line's --debug-keys). Off by default, since H is also the horn.
bool debug_keys_enabled(Engine& engine);

}  // namespace hp
