#pragma once

#include <string>
#include <string_view>

#include "platform/engine/input_actions.hpp"

namespace hp {

class Log;
class SaveStore;

// The player's controls in the save: one string per action under
// "haulpark.controls." + the action's name ("haulpark.controls.Throttle" =
// "W, Up, Pad.RightTrigger"). The prefix is the program's own, so these keys
// meet none of the game's. Only actions that differ from the defaults are
// stored; an action with no key of its own keeps its default.
inline constexpr std::string_view kBindingKeyPrefix = "haulpark.controls.";
std::string binding_key(Action action);

// The defaults with the stored actions over them. A stored value that does
// not read leaves that action at its default, with a log line naming the key.
Bindings load_bindings(const SaveStore& store, Log* log = nullptr);
// Writes the differences from the defaults and removes the other keys; the
// store is flushed so the choice survives a crash.
void save_bindings(SaveStore& store, const Bindings& bindings);
// Removes every stored binding (the defaults are back at the next load).
void reset_bindings(SaveStore& store);

}  // namespace hp
