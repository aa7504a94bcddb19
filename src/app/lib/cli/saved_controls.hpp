#pragma once

namespace hp {
class Engine;
}

namespace hp::cli {

// Puts the player's saved controls (the store's "haulpark.controls.*" keys)
// in force for the driving input and the menus, from the next frame on.
// `play` does this once the save is open; scripts never do, so their keys
// are always the defaults.
void use_saved_controls(Engine& engine);

}  // namespace hp::cli
