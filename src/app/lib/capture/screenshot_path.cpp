/*
 * Builds a free, time-stamped file name beside the save file, and the log line for it.
 */
#include "app/lib/capture/screenshot_path.hpp"

#include <system_error>

namespace hp::capture {

std::filesystem::path screenshot_path(const std::filesystem::path& save_file, std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path dir = save_file.parent_path();
    const std::string base = std::string("haulpark-") + stamp;
    std::filesystem::path file = dir / (base + ".png");
    std::error_code ec;
    // A failed lookup sets ec and returns false, so the loop ends with the current name instead of
    // throwing.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = dir / (base + "-" + std::to_string(n) + ".png");
    return file;
}

std::string screenshot_log_line(const std::filesystem::path& file) {
    return "screenshot: " + file.string();
}

}  // namespace hp::capture
