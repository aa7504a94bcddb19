#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hp {

// One game per save: a game holds its save for the whole session, and the
// store tool holds it while it writes, so that two processes never write
// back their own copies over each other's. Readers (store list, store get)
// take no hold.
//
// The hold is an flock() on "<save>.lock" beside the save, which names the
// holder ("12345 haulpark play"); the system lets go of it when the process
// ends, however it ends, so a crash never leaves a save held.
class SaveHold {
  public:
    struct Taken;
    // Takes the save for this process, waiting up to `wait` for another
    // holder to let go. `who` names this process for others' messages
    // ("haulpark play"). Creates the save's folder. On a folder that cannot
    // be written no one can hold the save, and the hold taken is empty.
    static Taken take(const std::filesystem::path& save, std::string_view who,
                      std::chrono::milliseconds wait = std::chrono::seconds(2));

    SaveHold(SaveHold&& other) noexcept;
    SaveHold& operator=(SaveHold&& other) noexcept;
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;
    ~SaveHold();

    // The lock file's path for a save.
    static std::filesystem::path lock_path(const std::filesystem::path& save);

  private:
    explicit SaveHold(int fd) : fd_(fd) {}
    int fd_ = -1;  // -1: a folder no one can write, so nothing to hold
};

struct SaveHold::Taken {
    std::optional<SaveHold> hold;
    // Why not, for people, when there is no hold: "the save /p/save.db is in
    // use by process 12345 (haulpark play)".
    std::string refusal;
};

// Who holds the save now ("process 12345 (haulpark play)"), or nullopt.
std::optional<std::string> save_holder(const std::filesystem::path& save);

}  // namespace hp
