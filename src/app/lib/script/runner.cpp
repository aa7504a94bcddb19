/*
 * Plays script files against the engine and reports the outcome as text and as an exit code. `run`
 * takes the files in turn; for each, `run_file` makes a new Session with its own engine, splits
 * every line into words and hands them to `run_command`, which finds the handler by the first
 * word. Trouble travels in two ways: an exception ends the file at once, while a failed
 * expectation only adds a message to the Session and the next line runs. Both make the file fail.
 */
#include "app/lib/script/runner.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/lib/script/commands.hpp"
#include "app/lib/script/commands_ads.hpp"
#include "app/lib/script/commands_devices.hpp"
#include "app/lib/script/commands_screen.hpp"
#include "content/engine_setup.hpp"
#include "platform/engine/file_read.hpp"

namespace hp::script {

void run_command(Session& s, const Line& line) {
    // Built once, at the first command, and then shared by all sessions, so handlers must keep
    // their state in the Session.
    static const CommandTable table = [] {
        CommandTable t;
        add_world_commands(t);
        add_input_commands(t);
        add_expect_commands(t);
        add_ads_commands(t);
        add_device_commands(t);
        add_screen_commands(t);
        return t;
    }();
    // Needs at least one word; `run_file` skips lines that have none before calling this.
    auto it = table.find(line.words[0]);
    if (it == table.end()) throw ScriptError("unknown command \"" + line.words[0] + "\"");
    it->second(s, line);
}

Runner::Runner(RunnerOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out) {}

FileResult Runner::run_file(const std::filesystem::path& file) {
    FileResult result;
    result.file = file.string();
    std::error_code ec;
    // With an error code this does not throw: a path that does not exist gives false and goes on
    // to the read below, which reports it.
    if (std::filesystem::is_directory(file, ec)) {
        out_ << file.string() << ": is a folder, not a script (name the .hps files in it)\n";
        result.error = true;
        return result;
    }
    // Read whole and bounded: a device or a pipe named as a script is refused.
    const FileText read = read_regular_file(file, kMaxScriptFileBytes);
    // A nonzero `open_errno` means the file could not be opened; otherwise `read.error` holds the
    // reason, such as a file over the size limit.
    if (!read.ok()) {
        out_ << file.string() << ": "
             << (read.open_errno != 0
                     ? std::string("cannot open the script: ") + std::strerror(read.open_errno)
                     : "cannot read the script: " + read.error)
             << "\n";
        result.error = true;
        return result;
    }
    std::istringstream in(read.text);
    Session s;
    s.file = file;
    s.dir = file.parent_path();
    s.content_dir = options_.content_dir;
    EngineSetup setup;
    setup.content_dir = options_.content_dir;
    setup.scripted = true;
    try {
        s.engine = make_engine(setup);
    } catch (const std::exception& e) {
        out_ << file.string() << ": the engine could not start: " << e.what() << "\n";
        result.error = true;
        return result;
    }
    // The sink holds `this`, which is fine because the engine is released before this function
    // returns, while the Runner still exists.
    if (options_.echo_log)
        s.e().log().set_sink([this](std::string_view l) { out_ << "  log: " << l << "\n"; });

    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // Remembers how many messages there were, so that only those added by this line are
        // printed with its number. With 2 before and 3 after, the loop below prints index 2.
        std::size_t failures_before = s.failure_messages.size();
        std::string where = file.string() + ":" + std::to_string(number) + ": ";
        try {
            Line line = tokenize(text);
            // Blank and comment lines have no words. They were counted above all the same, so
            // reported numbers match an editor's.
            if (line.words.empty()) continue;
            run_command(s, line);
        } catch (const std::exception& e) {
            // ScriptError, a malformed line, or a game fault: the file stops here.
            out_ << where << e.what() << "\n";
            out_ << "    " << text << "\n";
            result.error = true;
            break;
        }
        for (std::size_t i = failures_before; i < s.failure_messages.size(); ++i)
            out_ << where << s.failure_messages[i] << "\n    " << text << "\n";
    }
    if (in.bad()) {
        out_ << file.string() << ": could not read the script after line " << number << "\n";
        result.error = true;
    }
    result.expectations = s.expectations;
    result.failures = s.failures;
    // The engine (and its store) closes here, flushing a file store as a normal exit does.
    s.engine.reset();
    return result;
}

// Goes on after a failed file, so one run reports on all of them. An empty list gives "0 passed, 0
// failed" and returns 0.
int Runner::run(std::span<const std::filesystem::path> files) {
    int passed = 0, failed = 0;
    for (const auto& f : files) {
        FileResult r = run_file(f);
        if (r.passed()) {
            ++passed;
            out_ << "PASS " << r.file << " (" << r.expectations << " expectations)\n";
        } else {
            ++failed;
            out_ << "FAIL " << r.file << " (" << r.failures << " of " << r.expectations
                 << " expectations failed" << (r.error ? ", stopped early" : "") << ")\n";
        }
    }
    out_ << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace hp::script
