#include "app/lib/cli/cli.hpp"

#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "app/lib/cli/play.hpp"
#include "app/lib/cli/store_tool.hpp"
#include "app/lib/script/runner.hpp"
#include "content/engine_setup.hpp"
#include "platform/store/save_store.hpp"

namespace hp::cli {

namespace {

const char* const kMainHelp =
    "haulpark — a truck-parking game and the small engine it runs on\n"
    "\n"
    "usage: haulpark [COMMAND] [OPTIONS]\n"
    "  play                 play the game (a window where there is a display, else headless)\n"
    "  script FILE...       run scenario scripts headless; exit 0 only when every expectation "
    "held\n"
    "  store SUBCOMMAND     look into a save: list, get, set, erase\n"
    "  help [COMMAND]       this text, or the help of one command\n"
    "\n"
    "options:\n"
    "  --save PATH          the save file (default $XDG_DATA_HOME/haulpark/save.db)\n"
    "  --content DIR        scene and template files (default: the game's content/)\n"
    "  --debug-keys         turn on the developer keys (off by default)\n";

const char* const kScriptHelp =
    "usage: haulpark script [--log] FILE...\n"
    "Runs each scenario script in a fresh engine (time 0, empty memory store, static\n"
    "fields reset). One command a line, # starts a comment; see README.md for the\n"
    "commands. A failure prints FILE:LINE and what was seen; the next file still runs.\n"
    "  --log    echo the engine log while running\n";

struct Options {
    std::vector<std::string> rest;
    std::optional<std::filesystem::path> save;
    std::filesystem::path content = default_content_dir();
    bool debug_keys = false;
    bool log = false;
    bool help = false;
};

std::optional<Options> parse(std::span<const std::string> args, std::ostream& err) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                err << flag << " needs a value\n";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--save") {
            auto v = value("--save");
            if (!v) return std::nullopt;
            o.save = *v;
        } else if (a == "--content") {
            auto v = value("--content");
            if (!v) return std::nullopt;
            o.content = *v;
        } else if (a == "--debug-keys") {
            o.debug_keys = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            o.rest.push_back(a);
        }
    }
    return o;
}

}  // namespace

int run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    auto parsed = parse(args, err);
    if (!parsed) return 2;
    Options& o = *parsed;
    std::string command = o.rest.empty() ? "play" : o.rest.front();
    std::span<const std::string> rest = o.rest.empty()
                                            ? std::span<const std::string>{}
                                            : std::span<const std::string>(o.rest).subspan(1);
    if (command == "help" || (o.help && o.rest.empty())) {
        std::string topic = command == "help" && !rest.empty() ? rest.front() : "";
        if (topic == "script")
            out << kScriptHelp;
        else if (topic == "store")
            out << kStoreHelp;
        else if (topic == "play")
            out << kPlayHelp;
        else
            out << kMainHelp;
        return 0;
    }
    if (command == "script") {
        if (o.help) {
            out << kScriptHelp;
            return 0;
        }
        if (rest.empty()) {
            err << kScriptHelp;
            return 2;
        }
        std::vector<std::filesystem::path> files(rest.begin(), rest.end());
        script::Runner runner({o.content, o.log}, out);
        return runner.run(files);
    }
    if (command == "store") {
        if (o.help) {
            out << kStoreHelp;
            return 0;
        }
        return run_store_tool(rest, o.save.value_or(default_save_path()), out, err);
    }
    if (command == "play") {
        if (o.help) {
            out << kPlayHelp;
            return 0;
        }
        PlayOptions p;
        p.save = o.save.value_or(default_save_path());
        p.content = o.content;
        p.debug_keys = o.debug_keys;
        p.args.assign(rest.begin(), rest.end());
        return play(p, out, err);
    }
    err << "haulpark: unknown command \"" << command << "\"\n\n" << kMainHelp;
    return 2;
}

}  // namespace hp::cli
