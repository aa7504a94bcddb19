/*
 * Splits the command line into shared options and leftover words, then hands those words to the
 * matching command. The parse step runs first and takes the shared options from wherever they
 * stand, so run finds the command name at the front of what is left. Help requests are answered
 * before the dispatch, so a known command asked for its help does no work. A line that cannot be
 * understood here returns 2, while a dispatched command's own result is returned as it is.
 */
#include "app/lib/cli/cli.hpp"

#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "app/lib/cli/content_command.hpp"
#include "app/lib/cli/help_text.hpp"
#include "app/lib/cli/play.hpp"
#include "app/lib/cli/run_autopilot.hpp"
#include "app/lib/cli/store_tool.hpp"
#include "app/lib/replay/replay_command.hpp"
#include "app/lib/script/runner.hpp"
#include "content/engine_setup.hpp"
#include "platform/store/save_store.hpp"

namespace hp::cli {

namespace {

struct Options {
    // Every word parse did not recognise, in its original order: the command name, its arguments,
    // and options of its own such as --frames.
    std::vector<std::string> rest;
    // Stays unset when --save is absent: store and play then fill in default_save_path(), while
    // run is handed the optional itself.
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
        // Steps i over the word it takes, so the loop does not read it again as an argument. A
        // following word that begins with -- counts as a missing value: --save --log ends in exit
        // 2 instead of naming a save file --log.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                err << "haulpark: " << a << " needs " << what << "\n";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--save") {
            auto v = value("the path of a save file (for example --save /tmp/try.db)");
            if (!v) return std::nullopt;
            o.save = *v;
        } else if (a == "--content") {
            auto v = value("a folder of scene files (for example --content ./content)");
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
    // No command, or only options (haulpark --headless): play.
    bool command_given = !o.rest.empty() && !o.rest.front().starts_with("--");
    std::string command = command_given ? o.rest.front() : "play";
    // With haulpark --frames 50 the front word is an option, so the command is play and subspan(0)
    // passes both words on; haulpark store list drops store and passes only list.
    std::span<const std::string> rest =
        std::span<const std::string>(o.rest).subspan(command_given ? 1 : 0);
    if (command == "help" || (o.help && !command_given)) {
        std::string topic = command == "help" && !rest.empty() ? rest.front() : "";
        auto text = help_for(topic);
        if (!text) {
            err << "haulpark help: no command \"" << topic
                << "\"; the commands are play, script, store, run, content and help\n";
            return 2;
        }
        out << *text;
        return 0;
    }
    if (o.help) {
        // An unknown command has no text, so control falls through to the message at the end and
        // exit 2.
        if (auto text = help_for(command)) {
            out << *text;
            return 0;
        }
    }
    if (command == "script") {
        if (rest.empty()) {
            err << "script: name at least one scenario script\n" << kScriptHelp;
            return 2;
        }
        std::vector<std::filesystem::path> files(rest.begin(), rest.end());
        script::Runner runner({o.content, o.log}, out);
        return runner.run(files);
    }
    if (command == "store")
        return run_store_tool(rest, o.save.value_or(default_save_path()), out, err);
    if (command == "content") return run_content_command(rest, o.content, out, err);
    if (command == "run") return run_autopilot({o.content, o.save}, rest, out, err);
    if (command == "replay") return run_replay(o.content, rest, out, err);
    if (command == "play") {
        PlayOptions p;
        p.save = o.save.value_or(default_save_path());
        p.content = o.content;
        p.debug_keys = o.debug_keys;
        p.args.assign(rest.begin(), rest.end());
        return play(p, out, err);
    }
    err << "haulpark: unknown command \"" << command
        << "\"; the commands are play, script, store, run, content and help (see haulpark help)\n";
    return 2;
}

}  // namespace hp::cli
