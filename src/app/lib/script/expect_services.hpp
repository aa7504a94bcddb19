#pragma once

#include <map>
#include <string>

#include "app/lib/script/commands.hpp"

namespace hp::script {

// Expectations on engine services: text, keyword, color, opened, playing, played.
void add_service_expects(std::map<std::string, Command, std::less<>>& forms);
void record_check(Session& s, bool ok, const std::string& what, const std::string& expected,
                  const std::string& seen);

}  // namespace hp::script
