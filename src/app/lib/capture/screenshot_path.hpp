#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace hp::capture {

// Where the screenshot key writes: beside the save file, named by the local
// time, "haulpark-20261224-163005.png", with "-2", "-3", ... when a file of
// that name exists already (two shots in one second). A save path without a
// folder puts it in the current one.
std::filesystem::path screenshot_path(const std::filesystem::path& save_file, std::time_t now);

// The log line that names a written screenshot.
std::string screenshot_log_line(const std::filesystem::path& file);

}  // namespace hp::capture
