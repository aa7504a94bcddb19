#pragma once

#include <chrono>
#include <filesystem>

#include "app/lib/frontend/preference_file.hpp"

namespace hp {
class Engine;
}

namespace hp::frontend {

// The desktop's remembered settings: the master volume (App::master_volume, the
// settings panel's volume slider) and the quality preset (App::quality_level,
// its quality buttons). Made when the window opens, it reads the preference
// file and puts what it holds in force; after each frame it writes the file
// again when the player changed either. Every reading, default and write is a
// log line ("preferences: ...").
class PreferenceKeeper {
  public:
    using Clock = std::chrono::steady_clock;
    // Writes come at most this often while a value keeps changing (a slider
    // being dragged): a change is written by the first frame at least this long
    // after the previous write.
    static constexpr std::chrono::milliseconds kWriteEvery{500};

    PreferenceKeeper(Engine& engine, std::filesystem::path file);

    // After each engine frame.
    void frame(Clock::time_point now = Clock::now());
    // Writes a change not written yet (the window closes).
    void finish();

    const std::filesystem::path& file() const { return file_; }

  private:
    Preferences current() const;
    void apply(const PreferenceRead& read);
    void write(const Preferences& values);

    Engine& engine_;
    std::filesystem::path file_;
    Preferences written_;  // what the file holds (or what a failed write would have held)
    Clock::time_point last_write_{};
};

}  // namespace hp::frontend
