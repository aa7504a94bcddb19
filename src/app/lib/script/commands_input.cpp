// Commands that act as the player and the device: keys, pointer, tilt,
// clicks and configuration values.
#include "app/lib/script/commands.hpp"
#include "app/lib/script/words.hpp"

namespace hp::script {

void add_input_commands(CommandTable&) {}

}  // namespace hp::script
