#pragma once

#include <map>
#include <string>

#include "app/lib/script/commands.hpp"

namespace hp::script {

// `ads fill|nofill`, `ads watch|skip`, `ads close`.
void add_ads_commands(CommandTable& table);
// `expect ads STATE`, `expect ads-requests N`, `expect banner shown|hidden`.
void add_ads_expects(std::map<std::string, Command, std::less<>>& forms);

}  // namespace hp::script
