#include "app/lib/cli/play_log.hpp"

#include <ctime>
#include <fstream>
#include <memory>
#include <ostream>
#include <system_error>

#include "app/lib/capture/beside_save.hpp"
#include "platform/engine/log.hpp"

namespace hp::cli {

namespace {

// Lines that tell the player something is wrong with what the game runs on: the
// save cannot be used or changes were not saved, a content file cannot be read.
bool meant_for_people(std::string_view line) {
    return line.starts_with("save store: ") || line.starts_with("content file ");
}

std::string local_time_text(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

std::filesystem::path log_file_of(const std::filesystem::path& save) {
    return capture::beside_save(save, ".log");
}

std::filesystem::path previous_log_file_of(const std::filesystem::path& save) {
    return capture::beside_save(save, ".previous.log");
}

PlayLogRoute route_play_log(Log& log, const std::filesystem::path& save, std::ostream* terminal,
                            std::ostream& people) {
    PlayLogRoute route{log_file_of(save), {}};
    std::error_code ec;
    if (route.file.has_parent_path())
        std::filesystem::create_directories(route.file.parent_path(), ec);
    // Runs append, so a game that still writes the file (another one on the same save)
    // loses nothing; a file grown past its size starts again, the old one kept once.
    if (std::filesystem::is_regular_file(route.file, ec) &&
        std::filesystem::file_size(route.file, ec) > kRotateBytes && !ec)
        std::filesystem::rename(route.file, previous_log_file_of(save), ec);
    auto file = std::make_shared<std::ofstream>(route.file, std::ios::app);
    if (*file) {
        *file << "=== haulpark play, " << local_time_text(std::time(nullptr)) << " ===\n";
    } else {
        route.problem = "cannot write the log file " + route.file.string();
        file.reset();
    }
    auto sink = [file, terminal, &people](std::string_view line) {
        if (file) *file << line << '\n' << std::flush;
        if (terminal)
            *terminal << line << '\n';
        else if (meant_for_people(line))
            people << line << '\n';
    };
    for (const std::string& line : log.lines()) sink(line);
    log.set_sink(sink);
    return route;
}

}  // namespace hp::cli
