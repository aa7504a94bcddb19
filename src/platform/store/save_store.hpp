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
    // damaged file is moved aside and a fresh one started; when no file can be
    // used at all the store falls back to memory. Every such event is one line
    // in `log`, which must outlive the store.
    static SaveStore open_file(const std::filesystem::path& path, Log& log);

    ~SaveStore();  // saves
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

    // Commits pending changes. When the backend fails (logged by it) the
    // changes stay pending and the next save tries again.
    void save();
    // Keys written or erased since the last successful save (erase_all counts as one).
    std::size_t unsaved_changes() const;

    const StoreBackend& backend() const { return *backend_; }

  private:
    struct Slot {
        StoreValue value;
        bool present = true;  // false: erased, kept until the erasure is saved
        bool dirty = true;
    };

    const Slot* find_present(std::string_view key) const;
    void mark_dirty(Slot& slot);
    void save_quietly() noexcept;

    std::unique_ptr<StoreBackend> backend_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::size_t dirty_ = 0;
    bool erase_all_pending_ = false;
};

// $XDG_DATA_HOME/haulpark/save.db when XDG_DATA_HOME is an absolute path,
// else <home>/.local/share/haulpark/save.db.
std::filesystem::path default_save_path();
// The same rule for given values (null or empty means unset).
std::filesystem::path save_path_for(const char* xdg_data_home, const char* home);

}  // namespace hp
