#pragma once

#include <map>
#include <string>

#include "app/lib/script/commands.hpp"

namespace hp::script {

// What a player sees and presses: `press "CAPTION" [N]` and `autopilot`.
void add_screen_commands(CommandTable& table);
// `expect on-screen "TEXT"`, `expect off-screen "TEXT"`.
void add_screen_expects(std::map<std::string, Command, std::less<>>& forms);

}  // namespace hp::script
