#pragma once

#include <map>
#include <string>

#include "app/lib/script/commands.hpp"

namespace hp::script {

// `pad connect|disconnect`, `pad press|release BUTTON`, `pad axis AXIS VALUE`
// (pad 0, connected by its first line), `focus lost|back`.
void add_device_commands(CommandTable& table);
// `expect focused PATH|none`: the button the pad works on in the menus.
void add_device_expects(std::map<std::string, Command, std::less<>>& forms);

}  // namespace hp::script
