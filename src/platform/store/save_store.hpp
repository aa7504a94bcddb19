#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_backend.hpp"
#include "platform/store/store_value.hpp"

namespace hp {

class Log;

static_assert(sizeof(int) == sizeof(std::int32_t), "saved ints are 32-bit");

// What SaveStore::save() did.
struct SaveResult {
    enum class Status { Saved, NothingToSave, Failed };
    Status status = Status::NothingToSave;
    std::size_t changes = 0;  // committed, or (after a failure) still waiting
    SaveFailure failure = SaveFailure::None;
    std::string reason;  // for people, when it failed
    bool ok() const { return status != Status::Failed; }
};

// The player's saved settings and progress: ints, floats and strings under
// string keys. A key holds one kind at a time; reading it as another kind
// gives the absent value (0, the caller's default, 0.0f, "").
//
// Writes land in memory at once. save() hands every key changed since the last
// save (and every erasure) to the backend in one transaction; destroying the
// store saves too. Not thread-safe: use it from one thread.
class SaveStore {
  public:
    explicit SaveStore(std::unique_ptr<StoreBackend> backend);
    // Starts empty and keeps nothing after it is destroyed.
    static SaveStore memory();
    // Opens (or creates) the SQLite save at `path`, creating its folder. A
    // damaged file is moved aside and a fresh one started. When the file
    // cannot be written now (busy, no permission, no file handles, disk
    // errors) it is read read-only, so the session starts from the saved
    // values; changes stay in memory, the file is left alone and tried again
    // at every save(). When even reading fails, the session's values are kept
    // apart: once the file can be read, its values win over every change made
    // before (see adopt). Every such event is one line in `log`, which must
    // outlive the store.
    static SaveStore open_file(const std::filesystem::path& path, Log& log);

    ~SaveStore();  // saves, silently: callers that must know call save() first
    SaveStore(SaveStore&& other) noexcept;
    SaveStore& operator=(SaveStore&& other) noexcept;  // saves this store before taking over
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    int get_int(std::string_view key, int def = 0) const;
    void set_int(std::string_view key, int value);
    float get_float(std::string_view key) const;
    void set_float(std::string_view key, float value);
    std::string get_string(std::string_view key) const;
    void set_string(std::string_view key, std::string_view value);

    // The value with its kind, nullopt when the key is absent.
    std::optional<StoreValue> get(std::string_view key) const;
    void set(std::string_view key, StoreValue value);

    bool has(std::string_view key) const;
    std::vector<std::string> keys() const;  // sorted
    void erase(std::string_view key);
    void erase_all();

    // Commits pending changes and says whether they reached the backend. On a
    // failure nothing is logged here and the changes stay pending: the next
    // save tries them again, with everything changed meanwhile. A store
    // waiting for its file first tries to open it; once it opens, keys of the
    // file this store has not touched are read in and the pending changes
    // are written over the rest.
    SaveResult save();
    // Keys written or erased since the last successful save (erase_all counts as one).
    std::size_t unsaved_changes() const;
    // True while the save file named to open_file could not be opened for writing.
    bool waiting_for_file() const { return !pending_file_.empty(); }
    // True while waiting for a file whose values could not even be read: the
    // changes made meanwhile give way to the file's values once it is read.
    bool file_unread() const { return waiting_for_file() && !file_read_; }

    const StoreBackend& backend() const { return *backend_; }

  private:
    struct Slot {
        StoreValue value;
        bool present = true;  // false: erased, kept until the erasure is saved
        bool dirty = true;
        // Written or erased before the session could read the save file: the
        // file's own value for the key wins over it.
        bool blind = false;
    };

    const Slot* find_present(std::string_view key) const;
    void mark_dirty(Slot& slot);
    void save_quietly() noexcept;
    CommitResult open_pending_file();
    // Takes in the file's values (logging the changes that give way to them)
    // and marks the file as read.
    void adopt_read(std::vector<StoreEntry> entries);
    // Merges the file's values into memory: keys the session has not
    // changed take the file's value; a change made after the file was read
    // wins; a change made before it gives way to the file's value for the
    // same key. Returns the keys that gave way.
    std::vector<std::string> adopt(std::vector<StoreEntry> entries);

    std::unique_ptr<StoreBackend> backend_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::size_t dirty_ = 0;
    bool erase_all_pending_ = false;
    bool erase_all_blind_ = false;  // that erase-all came before the file was read
    // Set while the save file could not be opened for writing; values live in memory.
    std::filesystem::path pending_file_;
    bool file_read_ = false;  // the pending file's values were read (read-only)
    Log* log_ = nullptr;      // the open_file log, for opening the file later
};

// $XDG_DATA_HOME/haulpark/save.db when XDG_DATA_HOME is an absolute path,
// else <home>/.local/share/haulpark/save.db.
std::filesystem::path default_save_path();
// The same rule for given values (null or empty means unset).
std::filesystem::path save_path_for(const char* xdg_data_home, const char* home);

}  // namespace hp
