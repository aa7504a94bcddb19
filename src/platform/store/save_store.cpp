/*
 * Keeps settings as a map of slots in memory and carries the changes to a storage backend. Setters
 * and erasures only mark slots and count them in dirty_; save() collects the marked slots, commits
 * them in one call and clears the marks once that has succeeded. When the file cannot be opened
 * for writing, a memory backend stands in and pending_file_ remembers the path, so save() tries to
 * open it first. Values read from that file are merged by adopt(), where each slot's blind flag
 * decides whether the session or the file wins. The functions at the end work out where the save
 * lives.
 */
#include "platform/store/save_store.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "platform/engine/log.hpp"
#include "platform/store/sqlite_backend.hpp"

namespace hp {

// Loaded values enter as present and not dirty, so a store that was only read has nothing to save.
// Should a backend return a key twice, the later entry stays.
SaveStore::SaveStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = make_memory_backend();
    for (auto& entry : backend_->load()) {
        slots_.insert_or_assign(std::move(entry.key), Slot{std::move(entry.value), true, false});
    }
}

SaveStore SaveStore::memory() {
    return SaveStore(make_memory_backend());
}

SaveStore SaveStore::open_file(const std::filesystem::path& path, Log& log) {
    auto opened = SqliteBackend::open(path, log);
    if (opened.backend) {
        SaveStore store(std::move(opened.backend));
        store.log_ = &log;
        return store;
    }
    SaveStore store = memory();
    // With the path set and file_read_ still false, file_unread() is true, so if the read below
    // fails, every change made from here on is marked blind.
    store.pending_file_ = path;
    store.log_ = &log;
    // Readers are not blocked by a writer in WAL mode, and a full disk or a
    // read-only file can still be read: start from the saved values.
    const SqliteBackend::ReadResult read = SqliteBackend::read(path);
    // The entries are copied in, not moved, because the log line below still needs their count.
    if (read.ok) store.adopt_read(read.entries);
    const std::string head = "save store: cannot use " + path.string() + " (" + opened.error + ")";
    const std::string tail =
        "keeping saves in memory for now and trying the file again at each save; the file is "
        "left as it is";
    if (read.ok) {
        log.write(head + "; read its " + std::to_string(read.entries.size()) +
                  " key(s) read-only, " + tail);
    } else {
        log.write(head + ", nor read it (" + read.error + "); " + tail +
                  ", and once it can be read its values win over this session's");
    }
    return store;
}

SaveStore::~SaveStore() {
    save_quietly();
}

// The counters and the path are reset in the source, not just copied: its destructor also calls
// save(), which must find nothing pending there. A moved-from map has unspecified contents, hence
// the explicit clear.
SaveStore::SaveStore(SaveStore&& other) noexcept
    : backend_(std::move(other.backend_)),
      slots_(std::move(other.slots_)),
      dirty_(std::exchange(other.dirty_, 0)),
      erase_all_pending_(std::exchange(other.erase_all_pending_, false)),
      erase_all_blind_(std::exchange(other.erase_all_blind_, false)),
      pending_file_(std::exchange(other.pending_file_, {})),
      file_read_(std::exchange(other.file_read_, false)),
      log_(other.log_) {
    other.slots_.clear();
}

SaveStore& SaveStore::operator=(SaveStore&& other) noexcept {
    if (this == &other) return *this;
    // This store's own changes must go out while its backend and pending path are still in place;
    // the assignments below replace both.
    save_quietly();
    backend_ = std::move(other.backend_);
    slots_ = std::move(other.slots_);
    other.slots_.clear();
    dirty_ = std::exchange(other.dirty_, 0);
    erase_all_pending_ = std::exchange(other.erase_all_pending_, false);
    erase_all_blind_ = std::exchange(other.erase_all_blind_, false);
    pending_file_ = std::exchange(other.pending_file_, {});
    file_read_ = std::exchange(other.file_read_, false);
    log_ = other.log_;
    return *this;
}

// An erased slot stays in the map until its erasure is saved, so finding the key is not enough:
// readers must come through here to see it as absent.
const SaveStore::Slot* SaveStore::find_present(std::string_view key) const {
    const auto it = slots_.find(key);
    return it != slots_.end() && it->second.present ? &it->second : nullptr;
}

// Keeps dirty_ equal to the number of dirty slots. Setting one key three times between saves
// counts as one change.
void SaveStore::mark_dirty(Slot& slot) {
    if (!slot.dirty) {
        slot.dirty = true;
        ++dirty_;
    }
}

int SaveStore::get_int(std::string_view key, int def) const {
    const Slot* s = find_present(key);
    const auto* v = s != nullptr ? std::get_if<std::int32_t>(&s->value) : nullptr;
    return v != nullptr ? *v : def;
}

float SaveStore::get_float(std::string_view key) const {
    const Slot* s = find_present(key);
    const auto* v = s != nullptr ? std::get_if<float>(&s->value) : nullptr;
    return v != nullptr ? *v : 0.0f;
}

std::string SaveStore::get_string(std::string_view key) const {
    const Slot* s = find_present(key);
    const auto* v = s != nullptr ? std::get_if<std::string>(&s->value) : nullptr;
    return v != nullptr ? *v : std::string();
}

std::optional<StoreValue> SaveStore::get(std::string_view key) const {
    const Slot* s = find_present(key);
    if (s == nullptr) return std::nullopt;
    return s->value;
}

void SaveStore::set_int(std::string_view key, int value) {
    set(key, std::int32_t{value});
}
void SaveStore::set_float(std::string_view key, float value) {
    set(key, value);
}
void SaveStore::set_string(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void SaveStore::set(std::string_view key, StoreValue value) {
    auto it = slots_.find(key);
    if (it == slots_.end()) {
        slots_.emplace(std::string(key), Slot{std::move(value), true, true, file_unread()});
        ++dirty_;
        return;
    }
    Slot& slot = it->second;
    // The present check matters: erase() leaves the integer 0 in the slot, so set_int(key, 0)
    // right after it would otherwise look unchanged and the key would still be deleted at the next
    // save.
    if (slot.present && same_value(slot.value, value)) return;  // nothing to save
    slot.value = std::move(value);
    slot.present = true;
    slot.blind = file_unread();
    mark_dirty(slot);
}

bool SaveStore::has(std::string_view key) const {
    return find_present(key) != nullptr;
}

std::vector<std::string> SaveStore::keys() const {
    std::vector<std::string> out;
    out.reserve(slots_.size());
    for (const auto& [key, slot] : slots_) {
        if (slot.present) out.push_back(key);
    }
    return out;
}

// The slot is kept as a marker from which save() makes a deletion. An absent or already erased key
// adds no change.
void SaveStore::erase(std::string_view key) {
    const auto it = slots_.find(key);
    if (it == slots_.end() || !it->second.present) return;
    it->second.present = false;
    it->second.value = std::int32_t{0};  // release a long string now
    it->second.blind = file_unread();
    mark_dirty(it->second);
}

// Changes to single keys are dropped because the erasure covers them. Keys set afterwards get new
// slots and are written after the erasure in the same commit: erase_all() and then two new keys
// make three unsaved changes.
void SaveStore::erase_all() {
    slots_.clear();
    dirty_ = 0;
    erase_all_pending_ = true;
    erase_all_blind_ = file_unread();
}

SaveResult SaveStore::save() {
    const std::size_t pending = unsaved_changes();
    // A moved-from store has no backend, and its destructor still comes through here.
    if (!backend_ || pending == 0) return {};
    // This has to happen before the changes are collected, since merging the file's values can
    // replace slots and drop changes.
    if (!pending_file_.empty()) {
        if (CommitResult opened = open_pending_file(); !opened.ok()) {
            return {SaveResult::Status::Failed, pending, opened.failure, std::move(opened.reason)};
        }
    }
    StoreChanges changes;
    changes.erase_all = erase_all_pending_;
    changes.changes.reserve(dirty_);
    for (const auto& [key, slot] : slots_) {
        // The change points at the value inside the slot, so slots_ must not be altered until
        // commit() has returned. A null value means delete the key.
        if (slot.dirty) changes.changes.push_back({key, slot.present ? &slot.value : nullptr});
    }
    if (CommitResult done = backend_->commit(changes); !done.ok()) {
        return {SaveResult::Status::Failed, pending, done.failure, std::move(done.reason)};
    }

    // Marks are cleared only after a successful commit; the failure returns above leave them set,
    // which is what makes the next save retry. Slots of erased keys have served their purpose and
    // leave the map here.
    erase_all_pending_ = false;
    dirty_ = 0;
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (!it->second.present) {
            it = slots_.erase(it);
        } else {
            it->second.dirty = false;
            ++it;
        }
    }
    return {SaveResult::Status::Saved, pending, SaveFailure::None, {}};
}

CommitResult SaveStore::open_pending_file() {
    // log_ can be used without a null check: pending_file_ is only set in open_file(), which sets
    // log_ as well, and moves carry both.
    auto opened = SqliteBackend::open(pending_file_, *log_);
    if (!opened.backend) {
        // Not writable yet; its values may at least be readable by now. A
        // lock that outlasted the wait would only cost another wait: until the
        // file is read, its values win over this session's anyway.
        if (!file_read_ && opened.failure != SaveFailure::Busy) {
            const SqliteBackend::ReadResult read = SqliteBackend::read(pending_file_);
            if (read.ok) {
                adopt_read(read.entries);
                log_->write("save store: read " + pending_file_.string() +
                            " read-only: " + std::to_string(read.entries.size()) +
                            " key(s); this session's changes wait for the file to be writable");
            }
        }
        return {opened.failure, "cannot use " + pending_file_.string() + " (" + opened.error + ")"};
    }
    // load() hands its rows over once, so they are merged here, before save() collects what is to
    // be written.
    adopt_read(opened.backend->load());
    backend_ = std::move(opened.backend);
    log_->write("save store: " + pending_file_.string() +
                " can be used now; this session's changes are saved to it from now on");
    // Cleared last because adopt_read() and the log line above still name the path. From here on
    // the store no longer counts as waiting.
    pending_file_.clear();
    return {};
}

void SaveStore::adopt_read(std::vector<StoreEntry> entries) {
    const std::vector<std::string> given_way = adopt(std::move(entries));
    file_read_ = true;
    if (given_way.empty() || log_ == nullptr) return;
    std::string keys;
    // At most eight keys are named: with ten, the line gives the count 10, eight names and an
    // ellipsis.
    for (std::size_t i = 0; i < given_way.size() && i < 8; ++i)
        keys += (i > 0 ? ", " : "") + given_way[i];
    if (given_way.size() > 8) keys += ", ...";
    log_->write("save store: " + pending_file_.string() + " holds its own values for " +
                std::to_string(given_way.size()) +
                " key(s) this session changed before it could read the save; the save's values "
                "are kept (" +
                keys + ")");
}

// Example: the file holds 9 for a key the session set to 5. If the 5 was set before the file was
// read, the slot becomes 9, is no longer dirty and the key is returned; if set afterwards, 5 stays
// and is written at the next commit.
std::vector<std::string> SaveStore::adopt(std::vector<StoreEntry> entries) {
    std::vector<std::string> given_way;
    // An erase-all asked for after the file was read takes everything in it.
    if (erase_all_pending_ && !erase_all_blind_) return given_way;
    if (erase_all_pending_) {
        // One asked for before the file could be read never erases it.
        erase_all_pending_ = erase_all_blind_ = false;
        given_way.push_back("(erase all)");
    }
    std::set<std::string, std::less<>> in_file;
    for (auto& entry : entries) {
        // Copied before the entry's key may be moved into the map; the last loop needs the full
        // set of the file's keys.
        in_file.insert(entry.key);
        const auto it = slots_.find(entry.key);
        if (it == slots_.end()) {
            slots_.emplace(std::move(entry.key), Slot{std::move(entry.value), true, false, false});
            continue;
        }
        Slot& slot = it->second;
        // A change made after the file was read wins; one made before gives way.
        if (slot.dirty && !slot.blind) continue;
        if (slot.dirty) {
            --dirty_;
            given_way.push_back(entry.key);
        }
        slot = Slot{std::move(entry.value), true, false, false};
    }
    for (auto it = slots_.begin(); it != slots_.end();) {
        Slot& slot = it->second;
        // A blind change to a key the file lacks has nothing to give way to. It stays dirty and is
        // saved like any other.
        slot.blind = false;
        // A value read earlier that the file no longer holds: another program erased it.
        if (!slot.dirty && !in_file.contains(it->first))
            it = slots_.erase(it);
        else
            ++it;
    }
    return given_way;
}

std::size_t SaveStore::unsaved_changes() const {
    return dirty_ + (erase_all_pending_ ? 1 : 0);
}

// Called from the destructor and the noexcept move assignment, where an escaping exception would
// terminate the program.
void SaveStore::save_quietly() noexcept {
    try {
        save();
    } catch (...) {
        // Out of memory while collecting changes at shutdown: nothing more can be done.
    }
}

std::filesystem::path save_path_for(const char* xdg_data_home, const char* home) {
    // A path cannot be built from a null pointer, so unset becomes empty, which is not absolute
    // and falls through to the home folder.
    const std::filesystem::path xdg = xdg_data_home != nullptr ? xdg_data_home : "";
    // The XDG rules say a relative value is invalid and must be ignored.
    if (xdg.is_absolute()) return xdg / "haulpark" / "save.db";
    const std::filesystem::path base = home != nullptr ? home : "";
    // With no home either, the result is relative to the working directory:
    // .local/share/haulpark/save.db.
    return base / ".local" / "share" / "haulpark" / "save.db";
}

std::filesystem::path default_save_path() {
    const char* home = std::getenv("HOME");
    std::string pw_home;
    if (home == nullptr || *home == '\0') {
        // No HOME (e.g. started by a service manager): ask the user database.
        passwd pw{};
        passwd* found = nullptr;
        std::vector<char> buf(16384);
        // A return of 0 with found still null means the user has no entry; home then stays as it
        // was.
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr) {
            // pw_dir points into buf, which ends with this block, so the text is copied to a
            // string that outlives it.
            pw_home = found->pw_dir;
            home = pw_home.c_str();
        }
    }
    return save_path_for(std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace hp
