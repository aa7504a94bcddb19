#include "app/lib/cli/play_log.hpp"

#include <ctime>
#include <fstream>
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

struct PlayLog::Outputs {
    std::ostream* terminal;
    std::ostream& people;
    std::unique_ptr<std::ofstream> file;

    void to_people(std::string_view line) {
        if (terminal)
            *terminal << line << '\n';
        else if (meant_for_people(line))
            people << line << '\n';
    }
    void to_file(std::string_view line) {
        if (file) *file << line << '\n' << std::flush;
    }
};

std::filesystem::path log_file_of(const std::filesystem::path& save) {
    return capture::beside_save(save, ".log");
}

std::filesystem::path previous_log_file_of(const std::filesystem::path& save) {
    return capture::beside_save(save, ".previous.log");
}

PlayLog::PlayLog(Log& log, std::ostream* terminal, std::ostream& people)
    : log_(log), outputs_(std::make_shared<Outputs>(Outputs{terminal, people, nullptr})) {
    for (const std::string& line : log.lines()) outputs_->to_people(line);
    log.set_sink([out = outputs_](std::string_view line) {
        out->to_file(line);
        out->to_people(line);
    });
}

std::string PlayLog::open_file(const std::filesystem::path& save) {
    const std::filesystem::path path = log_file_of(save);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Runs append, so a game that still writes the file (another one on the same save)
    // loses nothing; a file grown past its size starts again, the old one kept once.
    if (std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) > kRotateBytes && !ec)
        std::filesystem::rename(path, previous_log_file_of(save), ec);
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) return "cannot write the log file " + path.string();
    *file << "=== haulpark play, " << local_time_text(std::time(nullptr)) << " ===\n";
    outputs_->file = std::move(file);
    for (const std::string& line : log_.lines()) outputs_->to_file(line);
    return {};
}

}  // namespace hp::cli
