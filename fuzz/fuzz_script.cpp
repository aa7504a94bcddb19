// libFuzzer target: scenario script text, every line tokenized and the lines
// that tokenize run in a fresh engine with the game's content. A line that
// cannot run must be refused with an error; a crash, a leak or a sanitizer
// report is a finding. Lines that would touch files outside the content
// (store-file, load of a path) or run long (frames or seconds beyond 200
// frames) are tokenized only.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "app/lib/script/commands.hpp"
#include "app/lib/script/session.hpp"
#include "app/lib/script/tokenize.hpp"
#include "content/engine_setup.hpp"

namespace {

bool safe_to_run(const hp::script::Line& line) {
    const std::string& cmd = line.words[0];
    if (cmd == "store-file") return false;
    if (cmd == "load" && line.words.size() > 1)
        return line.words[1].find('/') == std::string::npos && !line.words[1].ends_with(".json");
    if (cmd == "dt" && line.words.size() > 1)
        return std::strtod(line.words[1].c_str(), nullptr) >= 0.001;
    if ((cmd == "frames" || cmd == "seconds") && line.words.size() > 1) {
        const double n = std::strtod(line.words[1].c_str(), nullptr);
        return std::isfinite(n) && n <= (cmd == "frames" ? 200 : 4);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    hp::script::Session s;
    s.dir = HP_CONTENT_DIR;
    s.content_dir = HP_CONTENT_DIR;
    hp::EngineSetup setup;
    setup.content_dir = s.content_dir;
    setup.scripted = true;
    s.engine = hp::make_engine(setup);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        try {
            const hp::script::Line line = hp::script::tokenize(raw);
            if (line.words.empty() || !safe_to_run(line)) continue;
            hp::script::run_command(s, line);
        } catch (const std::exception&) {
            // A malformed line or one that cannot run: the runner reports
            // these and stops the file.
            break;
        }
    }
    return 0;
}
