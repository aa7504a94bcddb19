#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/lib/script/session.hpp"

namespace hp::script {

using Command = std::function<void(Session&, const Line&)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

void add_world_commands(CommandTable& table);
void add_input_commands(CommandTable& table);
void add_expect_commands(CommandTable& table);

// The most frames one `frames` or `seconds` line may run.
inline constexpr long long kMaxFrames = 10'000'000;

void step_frames(Session& s, long long n);

}  // namespace hp::script
