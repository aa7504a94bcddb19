#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_value.hpp"

namespace hp {

// One key as the backend holds it.
struct StoreEntry {
    std::string key;
    StoreValue value;
};

// One changed key handed to StoreBackend::commit. Both members point into the
// SaveStore and are valid only during the call.
struct StoreChange {
    std::string_view key;
    const StoreValue* value = nullptr;  // nullptr: the key was erased
};

struct StoreChanges {
    bool erase_all = false;  // remove every stored key before applying `changes`
    std::vector<StoreChange> changes;
};

// Why values did not reach the save file. The store logs a failure once per
// cause, so a disk that stays full is one line, not one a frame.
enum class SaveFailure {
    None,
    DiskFull,
    IoError,
    Busy,            // another program held the save's lock for the whole wait
    NoPermission,    // the file, its folder or its -wal/-shm cannot be written
    OutOfResources,  // no file handle or memory left
    Damaged,         // the file went bad while in use
    Other,
};

// A few words for people: "disk full", "disk I/O error", ...
std::string_view describe(SaveFailure failure);

struct CommitResult {
    SaveFailure failure = SaveFailure::None;
    std::string reason;  // for people: the file, the step and the system's message
    bool ok() const { return failure == SaveFailure::None; }
};

// Where a SaveStore keeps its values between runs. The store reads everything
// once at start-up and then only hands over what changed.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;

    // Every stored key; called once, when the store is created.
    virtual std::vector<StoreEntry> load() = 0;
    // Applies all of `changes` atomically (all or nothing). On failure it says
    // why; the store keeps the changes and offers them again at the next save.
    virtual CommitResult commit(const StoreChanges& changes) = 0;
    // Short human-readable location, e.g. "memory" or "sqlite:/path/save.db".
    virtual std::string describe() const = 0;
};

// Keeps nothing beyond the store's own memory: values live as long as the store.
std::unique_ptr<StoreBackend> make_memory_backend();

}  // namespace hp
