#pragma once

#include <optional>
#include <string_view>

namespace hp::cli {

// `haulpark help`: the commands, the options every command takes, the game's
// controls and a few examples. README.md's "The `haulpark` program" section
// holds this text as it stands.
extern const std::string_view kMainHelp;
// `haulpark help COMMAND` and `haulpark COMMAND --help`.
extern const std::string_view kPlayHelp;
extern const std::string_view kScriptHelp;
extern const std::string_view kStoreHelp;

// The help of a command ("" for the main help), nullopt for a name that is no command.
std::optional<std::string_view> help_for(std::string_view command);

}  // namespace hp::cli
