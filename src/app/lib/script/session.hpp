#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/lib/script/tokenize.hpp"
#include "platform/engine/engine.hpp"

namespace hp {
class AudioSource;
}

namespace hp::script {

// A line that cannot run: malformed, names nothing, load error. Stops the file.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One script file's run: its engine and where the expectations stand.
struct Session {
    std::filesystem::path file;
    std::filesystem::path dir;
    std::filesystem::path content_dir;
    std::unique_ptr<Engine> engine;
    double dt = 0.02;
    std::size_t log_mark = 0;  // expect log searches from here
    // Where `expect played` searches from, per audio source. Kept by address
    // with the source itself: a source created where a destroyed one was
    // (a scene reload) starts from its own first clip.
    struct PlayedMark {
        Ref<AudioSource> source;
        std::size_t next = 0;
    };
    std::map<const void*, PlayedMark> played_marks;
    int expectations = 0;
    int failures = 0;
    std::vector<std::string> failure_messages;

    Engine& e() { return *engine; }
    std::filesystem::path resolve_file(const std::string& name) const;
    // Object named by PATH, "#Tag" or "#Tag/Child"; throws when it names nothing.
    GameObject& object(const std::string& path);
    GameObject* find_object(const std::string& path);
    void fail(std::string message) {
        ++failures;
        failure_messages.push_back(std::move(message));
    }
};

// Runs one command line; throws ScriptError for a line that cannot run.
void run_command(Session& s, const Line& line);

}  // namespace hp::script
