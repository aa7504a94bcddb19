#include "platform/store/sqlite_backend.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/engine/log.hpp"
#include "platform/store/set_aside.hpp"
#include "platform/store/sqlite_rows.hpp"

namespace hp {

namespace {

// The two SQL strings below spell this number out. All three must change together, or
// check_and_load would reject the files that attempt() has just created.
constexpr int kSchemaVersion = 1;
// Another process (the store tool) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kWriteCheck = "BEGIN IMMEDIATE; PRAGMA user_version = 1;";

// Table and version are set in one transaction, so a crash cannot leave a table with version 0. IF
// NOT EXISTS covers two processes that both found the file empty: the second waits for the lock
// and then finds the table there. The value column has no declared type, so SQLite stores what was
// bound: 3.0 stays a REAL, as read_row expects.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
    " WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

using DbPtr = SqliteBackend::DbPtr;
using StmtPtr = SqliteBackend::StmtPtr;

// A null db happens when SQLite could not even allocate a connection; then only the generic text
// for the code is available.
std::string describe_error(sqlite3* db, int rc) {
    // The connection's message is more specific than the generic one for the code.
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    text += " (sqlite code " + std::to_string(rc);
    if (const int sys = db != nullptr ? sqlite3_system_errno(db) : 0;
        sys != 0 && (rc & 0xff) != SQLITE_BUSY)
        text += ", " + std::generic_category().message(sys);
    return text + ")";
}

// What a failed SQLite call means for the player's progress. The system error
// tells a full disk from a failing one, and both from a missing permission.
SaveFailure failure_of(sqlite3* db, int rc) {
    const int sys = db != nullptr ? sqlite3_system_errno(db) : 0;
    // Extended codes carry the primary code in their low byte: 778, a failed write, & 0xff gives
    // 10, which is SQLITE_IOERR.
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return SaveFailure::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveFailure::Busy;
        case SQLITE_NOMEM:
            return SaveFailure::OutOfResources;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return SaveFailure::Damaged;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return SaveFailure::NoPermission;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            if (sys == ENOSPC || sys == EDQUOT) return SaveFailure::DiskFull;
            if (sys == EMFILE || sys == ENFILE || sys == ENOMEM) return SaveFailure::OutOfResources;
            if (sys == EACCES || sys == EPERM || sys == EROFS) return SaveFailure::NoPermission;
            // Also reached when the system error is 0, that is, when the system gave no cause.
            return SaveFailure::IoError;
        default:
            return SaveFailure::Other;
    }
}

// The cause first ("disk full: ..."), then the step and SQLite's own words.
std::string explain(SaveFailure failure, std::string_view stage, const std::string& detail) {
    std::string text = failure == SaveFailure::Other ? "" : std::string(describe(failure)) + ": ";
    return text + std::string(stage) + ": " + detail;
}

// Does not follow links, so a link whose target is gone still counts as present. set_aside tests
// its files the same way, so both agree on whether there is something to move.
bool path_exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// What went wrong while opening, and whether the file itself is to blame.
enum class Verdict { Ok, Damaged, Unusable };

// The verdict steers open(): only Damaged lets it move the file. The failure and the reason are
// for the caller. A default Problem means success.
struct Problem {
    Verdict verdict = Verdict::Ok;
    SaveFailure failure = SaveFailure::None;
    std::string reason;
};

// Whether the file's first bytes can be read at all: only then can a
// "not a database" or "damaged" from SQLite be the file's own fault rather
// than a missing file handle or permission, or a failing disk.
bool header_readable(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char header[100];
    const ssize_t n = ::read(fd, header, sizeof header);
    ::close(fd);
    // An empty file gives 0 and counts as readable. A folder can be opened this way, but reading
    // it fails, so it does not.
    return n >= 0;
}

// Call this right after the failing call, as the message is taken from the connection. The failure
// and the verdict can differ: a "not a database" code with an unreadable header gives failure
// Damaged but verdict Unusable, and open() then leaves the file where it is.
Problem sqlite_problem(sqlite3* db, int rc, std::string_view stage,
                       const std::filesystem::path& path) {
    const SaveFailure failure = failure_of(db, rc);
    const bool blames_file = failure == SaveFailure::Damaged && header_readable(path);
    return {blames_file ? Verdict::Damaged : Verdict::Unusable, failure,
            explain(failure, stage, describe_error(db, rc))};
}

// For faults found by our own checks, where no SQLite code exists to be mapped.
Problem damaged(std::string reason) {
    return {Verdict::Damaged, SaveFailure::Damaged, std::move(reason)};
}

int prepare(sqlite3* db, std::string_view sql, StmtPtr& out, unsigned flags = 0) {
    sqlite3_stmt* raw = nullptr;
    const int rc =
        sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &raw, nullptr);
    // Finalizes whatever statement `out` held before, which lets check_and_load run its queries
    // one after another through a single StmtPtr. When preparing fails, raw is null and `out` ends
    // up empty.
    out.reset(raw);
    return rc;
}

// The text is fetched before the byte count, so the count is that of the UTF-8 form. Using the
// count keeps zero bytes inside a string. NULL becomes an empty string.
std::string column_string(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
}

// Why a step of a save failed.
struct StepError {
    SaveFailure failure = SaveFailure::None;
    std::string text;
    void set(sqlite3* db, int rc) {
        failure = failure_of(db, rc);
        text = describe_error(db, rc);
    }
};

// Steps a statement that yields no rows we need, then resets it. On failure
// `error` gets the SQLite message (taken before the reset can change it).
bool step_done(sqlite3* db, sqlite3_stmt* st, StepError& error) {
    const int rc = sqlite3_step(st);
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) error.set(db, rc);
    // A statement must be reset before it can be bound again. The reset keeps the old bindings,
    // including pointers to text that may be gone by then, so commit() binds every parameter anew
    // before the next step.
    sqlite3_reset(st);
    return ok;
}

bool bind_text(sqlite3_stmt* st, int index, std::string_view text) {
    // No destructor: the text outlives the step that reads it.
    return sqlite3_bind_text64(st, index, text.data(), text.size(), nullptr, SQLITE_UTF8) ==
           SQLITE_OK;
}

bool bind_value(sqlite3_stmt* st, int index, const StoreValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        return sqlite3_bind_int(st, index, *i) == SQLITE_OK;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        // SQLite turns a NaN REAL into NULL anyway; say so explicitly.
        if (std::isnan(*f)) return sqlite3_bind_null(st, index) == SQLITE_OK;
        // A double holds every float exactly, so the cast back in read_row returns the same
        // number.
        return sqlite3_bind_double(st, index, static_cast<double>(*f)) == SQLITE_OK;
    }
    return bind_text(st, index, std::get<std::string>(value));
}

// Checks that the open file is a healthy save and reads its rows: the good
// ones into `rows`, those that cannot be read into `rejected`. `fresh` is set
// when the file holds no schema yet (new or empty file).
Problem check_and_load(sqlite3* db, const std::filesystem::path& path,
                       std::vector<StoreEntry>& rows, std::vector<RejectedRow>& rejected,
                       bool& fresh) {
    StmtPtr st;
    int rc = prepare(db, "PRAGMA quick_check", st);
    if (rc != SQLITE_OK) return sqlite_problem(db, rc, "integrity check", path);
    rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return sqlite_problem(db, rc, "integrity check", path);
    if (const std::string verdict = column_string(st.get(), 0); verdict != "ok") {
        return damaged("integrity check: " + verdict);
    }

    rc = prepare(db, "SELECT type, name FROM sqlite_schema ORDER BY name", st);
    if (rc != SQLITE_OK) return sqlite_problem(db, rc, "reading schema", path);
    std::vector<std::string> objects;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        objects.push_back(column_string(st.get(), 0) + " " + column_string(st.get(), 1));
    }
    if (rc != SQLITE_DONE) return sqlite_problem(db, rc, "reading schema", path);
    fresh = objects.empty();
    if (fresh) return {};
    const bool has_rejected = objects == std::vector<std::string>{"table kv", "table kv_rejected"};
    if (objects != std::vector<std::string>{"table kv"} && !has_rejected) {
        std::string list;
        for (const auto& o : objects) list += (list.empty() ? "" : ", ") + o;
        return damaged("not a save file (holds " + list + ")");
    }

    rc = prepare(db, "SELECT name, pk FROM pragma_table_info('kv') ORDER BY cid", st);
    if (rc != SQLITE_OK) return sqlite_problem(db, rc, "reading schema", path);
    std::string columns;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        columns += column_string(st.get(), 0) + ":" +
                   std::to_string(sqlite3_column_int(st.get(), 1)) + " ";
    }
    if (rc != SQLITE_DONE) return sqlite_problem(db, rc, "reading schema", path);
    if (columns != "key:1 kind:0 value:0 ")
        return damaged("unexpected columns in table kv: " + columns);
    if (has_rejected) {
        rc = prepare(db, "SELECT name, pk FROM pragma_table_info('kv_rejected') ORDER BY cid", st);
        if (rc != SQLITE_OK) return sqlite_problem(db, rc, "reading schema", path);
        columns.clear();
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            columns += column_string(st.get(), 0) + ":" +
                       std::to_string(sqlite3_column_int(st.get(), 1)) + " ";
        }
        if (rc != SQLITE_DONE) return sqlite_problem(db, rc, "reading schema", path);
        if (columns != kRejectedColumns)
            return damaged("unexpected columns in table kv_rejected: " + columns);
    }

    rc = prepare(db, "PRAGMA user_version", st);
    if (rc != SQLITE_OK || (rc = sqlite3_step(st.get())) != SQLITE_ROW) {
        return sqlite_problem(db, rc, "reading schema version", path);
    }
    if (const int version = sqlite3_column_int(st.get(), 0); version != kSchemaVersion) {
        return damaged("schema version " + std::to_string(version) + ", expected " +
                       std::to_string(kSchemaVersion));
    }

    rc = prepare(db, "SELECT key, kind, value FROM kv", st);
    if (rc != SQLITE_OK) return sqlite_problem(db, rc, "reading values", path);
    // Row by row: one that cannot be read is set apart, the others load.
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        RejectedRow bad;
        if (auto row = read_kv_row(st.get(), bad))
            rows.push_back(std::move(*row));
        else
            rejected.push_back(std::move(bad));
    }
    if (rc != SQLITE_DONE) return sqlite_problem(db, rc, "reading values", path);
    return {};
}

}  // namespace

void SqliteBackend::DbCloser::operator()(sqlite3* db) const {
    // Unlike sqlite3_close, this puts the close off while statements are still alive, rather than
    // refusing it.
    sqlite3_close_v2(db);
}
void SqliteBackend::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

// Builds a backend for one path; keeps the opening steps out of the public class.
struct SqliteOpener {
    // Either backend is set and problem is left at Ok, or backend is null and problem says why.
    struct Attempt {
        std::unique_ptr<SqliteBackend> backend;
        Problem problem;
    };

    static Attempt attempt(const std::filesystem::path& path, Log& log) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        DbPtr db(raw);
        if (rc != SQLITE_OK) {
            std::error_code ec;
            if (std::filesystem::is_directory(path, ec)) {
                return {nullptr, damaged("the save path is a folder, not a save file")};
            }
            return {nullptr, sqlite_problem(db.get(), rc, "open", path)};
        }
        sqlite3_extended_result_codes(db.get(), 1);
        // Until the file is known to be good, closing must not checkpoint into
        // it or delete its -wal/-shm: they are moved aside with it untouched.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        if (sqlite3_db_readonly(db.get(), "main") == 1) {
            return {nullptr,
                    {Verdict::Unusable, SaveFailure::NoPermission,
                     "no permission to write the save: the file is read-only"}};
        }

        std::vector<StoreEntry> rows;
        std::vector<RejectedRow> rejected;
        bool fresh = false;
        // Validate before changing anything, so a foreign file is set aside untouched.
        if (Problem p = check_and_load(db.get(), path, rows, rejected, fresh);
            p.verdict != Verdict::Ok) {
            return {nullptr, std::move(p)};
        }

        // WAL: a commit is one append + fsync, and a crash mid-write leaves the
        // last committed state. FULL: that fsync happens on every commit.
        StmtPtr st;
        int prc = prepare(db.get(), "PRAGMA journal_mode=WAL", st);
        if (prc != SQLITE_OK || (prc = sqlite3_step(st.get())) != SQLITE_ROW) {
            return {nullptr, sqlite_problem(db.get(), prc, "enabling WAL", path)};
        }
        if (const std::string mode = column_string(st.get(), 0); mode != "wal") {
            log.write("save store: " + path.string() + " cannot use WAL journaling, using '" +
                      mode + "' instead");
        }
        st.reset();
        if (prc = sqlite3_exec(db.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
            prc != SQLITE_OK) {
            return {nullptr, sqlite_problem(db.get(), prc, "setting synchronous=FULL", path)};
        }
        // A fresh file gets its table; an existing one gets one small write
        // (its schema version, unchanged), so that a file, -wal or -shm that
        // cannot be written shows now rather than at the first save. Rows that
        // could not be read move to kv_rejected in the same transaction.
        if (fresh) {
            prc = sqlite3_exec(db.get(), kCreateSchema, nullptr, nullptr, nullptr);
        } else {
            prc = sqlite3_exec(db.get(), kWriteCheck, nullptr, nullptr, nullptr);
            if (prc == SQLITE_OK) prc = move_rejected_rows(db.get(), rejected);
            if (prc == SQLITE_OK) prc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
        }
        if (prc != SQLITE_OK) {
            Problem p = sqlite_problem(db.get(), prc, fresh ? "creating schema" : "writing", path);
            if (sqlite3_get_autocommit(db.get()) == 0) {
                sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            }
            return {nullptr, std::move(p)};
        }

        // A good save: closing normally checkpoints and removes the -wal.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

        std::unique_ptr<SqliteBackend> backend(new SqliteBackend(path, std::move(db)));
        if (prc = backend->prepare_statements(); prc != SQLITE_OK) {
            return {nullptr, sqlite_problem(backend->db_.get(), prc, "preparing statements", path)};
        }
        for (const RejectedRow& row : rejected) {
            log.write("save store: " + path.string() + ": key " + row.key + " cannot be read (" +
                      row.reason + "); the other keys load, and its row is kept in table " +
                      kRejectedTable);
        }
        backend->loaded_ = std::move(rows);
        return {std::move(backend), {}};
    }

    // Another process opening or writing the same file can make a step fail
    // with "database is locked" without SQLite's own wait (changing the journal
    // mode is one), so a busy open is tried again until the wait is used up.
    static Attempt attempt_within_wait(const std::filesystem::path& path, Log& log) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
        // The pauses run 1, 2, 4, 8, 16, 32 and then 50 ms, as 64 is over the cap. Every round
        // starts from a new connection and validates again, since the other process may have
        // changed the file meanwhile.
        for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, kMaxPause)) {
            Attempt a = attempt(path, log);
            // Gives up when the next pause would reach the deadline, so the last busy problem is
            // returned without a useless sleep.
            if (a.backend || a.problem.failure != SaveFailure::Busy ||
                std::chrono::steady_clock::now() + pause >= deadline) {
                return a;
            }
            std::this_thread::sleep_for(pause);
        }
    }
    static constexpr std::chrono::milliseconds kMaxPause{50};
};

SqliteBackend::OpenResult SqliteBackend::open(const std::filesystem::path& path, Log& log) {
    // A bare file name has no parent path, and there is then no folder to create.
    if (const auto dir = path.parent_path(); !dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            const SaveFailure failure =
                ec == std::errc::no_space_on_device ? SaveFailure::DiskFull
                : ec == std::errc::permission_denied || ec == std::errc::read_only_file_system
                    ? SaveFailure::NoPermission
                    : SaveFailure::Other;
            return {nullptr, failure, "cannot create folder " + dir.string() + ": " + ec.message()};
        }
    }
    auto first = SqliteOpener::attempt_within_wait(path, log);
    if (first.backend) return {std::move(first.backend), SaveFailure::None, {}};
    const std::string context = path.string() + ": " + first.problem.reason;
    // set_aside returns a new name even when there was no file to rename, so the path is checked
    // first. Otherwise the log would report a move that never took place.
    if (first.problem.verdict != Verdict::Damaged || !path_exists(path)) {
        return {nullptr, first.problem.failure, context};
    }

    // The failed attempt has closed its connection by now, so we hold no handle on the files while
    // they are renamed.
    auto [aside, move_error] = set_aside(path);
    if (aside.empty()) {
        return {nullptr, first.problem.failure,
                context + "; could not move it aside, so it is left as it was: " + move_error};
    }
    log.write("save store: " + path.string() + " could not be used (" + first.problem.reason +
              "); moved it aside to " + aside.string() + " and started a fresh save");

    // With the path free, SQLite creates a new file here. A second failure is only reported, even
    // if it is Damaged again, so open() cannot go round in circles.
    auto second = SqliteOpener::attempt_within_wait(path, log);
    if (second.backend) return {std::move(second.backend), SaveFailure::None, {}};
    return {nullptr, second.problem.failure,
            "fresh file " + path.string() + ": " + second.problem.reason};
}

namespace {

// "file:" URI of a path, for the open flags only a URI can give.
std::string file_uri(const std::filesystem::path& path, std::string_view query) {
    std::string uri = path.is_absolute() ? "file://" : "file:";
    for (const char c : path.string()) {
        if (c == '?' || c == '#' || c == '%' || static_cast<unsigned char>(c) < 0x20) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri + "?" + std::string(query);
}

struct ReadAttempt {
    SqliteBackend::ReadResult result;
    Problem problem;
};

// One read-only pass over the file at `uri`; `path` names it in messages.
ReadAttempt read_once(const std::string& uri, const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
        Problem p = sqlite_problem(db.get(), rc, "open", path);
        return {{{}, false, p.reason, {}}, std::move(p)};
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    ReadAttempt a;
    std::vector<RejectedRow> rejected;
    bool fresh = false;
    a.problem = check_and_load(db.get(), path, a.result.entries, rejected, fresh);
    if (a.problem.verdict != Verdict::Ok) {
        a.result = {{}, false, a.problem.reason, {}};
        return a;
    }
    for (const RejectedRow& row : rejected)
        a.result.rejected.push_back("key " + row.key + " cannot be read (" + row.reason + ")");
    std::sort(a.result.entries.begin(), a.result.entries.end(),
              [](const StoreEntry& x, const StoreEntry& y) { return x.key < y.key; });
    a.result.ok = true;
    return a;
}

// Whether the -wal beside the file may hold transactions: more than its header.
bool wal_may_hold_commits(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path.string() + "-wal", ec);
    return !ec && size > 32;
}

// The file and its -wal copied into a fresh private folder, which goes with it.
struct PrivateCopy {
    std::filesystem::path dir, file;
    ~PrivateCopy() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

bool copy_aside(const std::filesystem::path& path, PrivateCopy& copy) {
    std::error_code ec;
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / "haulpark-save.XXXXXX").string();
    if (ec || ::mkdtemp(tmpl.data()) == nullptr) return false;
    copy.dir = tmpl;
    copy.file = copy.dir / "save.db";
    std::filesystem::copy_file(path, copy.file, ec);
    if (ec) return false;
    const std::filesystem::path wal = path.string() + "-wal";
    if (std::filesystem::exists(wal, ec))
        std::filesystem::copy_file(wal, copy.file.string() + "-wal", ec);
    return !ec;
}

}  // namespace

SqliteBackend::ReadResult SqliteBackend::read(const std::filesystem::path& path) {
    ReadAttempt first = read_once(file_uri(path, "mode=ro"), path);
    // Busy beyond the wait, or a file that is not a save: that is the answer.
    const SaveFailure failure = first.problem.failure;
    if (first.result.ok || first.problem.verdict == Verdict::Damaged ||
        failure == SaveFailure::Busy || !path_exists(path))
        return std::move(first.result);
    // A read-only reader still needs the -shm beside the file, which a full
    // disk or a read-only folder may not allow. Without transactions in a
    // -wal the file alone holds every value, and it can be read as it is.
    if (!wal_may_hold_commits(path)) {
        ReadAttempt plain = read_once(file_uri(path, "mode=ro&immutable=1"), path);
        if (plain.result.ok) return std::move(plain.result);
    } else if (PrivateCopy copy; copy_aside(path, copy)) {
        // With a -wal, a private copy of both is read (SQLite replays the -wal there).
        ReadAttempt copied = read_once(file_uri(copy.file, "mode=ro"), path);
        if (copied.result.ok) return std::move(copied.result);
    }
    return std::move(first.result);
}

// Leaves the statements null. SqliteOpener::attempt must fill all of them before commit() is
// called.
SqliteBackend::SqliteBackend(std::filesystem::path path, DbPtr db)
    : path_(std::move(path)), db_(std::move(db)) {}

int SqliteBackend::prepare_statements() {
    const std::pair<StmtPtr*, std::string_view> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3)"
         " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&erase_, "DELETE FROM kv WHERE key = ?1"},
        {&erase_all_, "DELETE FROM kv"},
    };
    for (const auto& [slot, sql] : statements) {
        if (const int rc = prepare(db_.get(), sql, *slot, SQLITE_PREPARE_PERSISTENT);
            rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

void SqliteBackend::disconnect() {
    for (StmtPtr* st : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &erase_all_}) st->reset();
    db_.reset();
}

CommitResult SqliteBackend::reconnect() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DbPtr db(raw);
    int prc = rc;
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        // The journal mode is kept in the file; the sync level is the connection's.
        prc = sqlite3_exec(db.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    if (prc == SQLITE_OK) {
        db_ = std::move(db);
        if (prc = prepare_statements(); prc == SQLITE_OK) return {};
        db = std::move(db_);
        disconnect();
    }
    const SaveFailure failure = failure_of(db.get(), prc);
    return {failure, explain(failure, "opening " + path_.string() + " again",
                             describe_error(db.get(), prc))};
}

bool SqliteBackend::landed_after_all(const StoreChanges& changes) {
    // A commit whose last step failed (the fsync, say) may still have put its
    // whole transaction into the -wal, where the next reader finds it. Close
    // without a checkpoint, so the -wal stays as it is, and open again: SQLite
    // then reads the -wal afresh, and the file says what it holds.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    disconnect();
    if (!reconnect().ok()) return false;
    return changes_in_file(db_.get(), changes);
}

SqliteBackend::~SqliteBackend() = default;

std::vector<StoreEntry> SqliteBackend::load() {
    // Hands the rows over once. A second call returns an empty list and does not read the file
    // again.
    return std::exchange(loaded_, {});
}

CommitResult SqliteBackend::commit(const StoreChanges& changes) {
    // The connection is gone when opening it again after a failed commit failed.
    if (!db_) {
        if (CommitResult again = reconnect(); !again.ok()) return again;
    }
    sqlite3* db = db_.get();
    StepError error;
    std::string stage = "begin";
    bool ok = step_done(db, begin_.get(), error);
    if (ok && changes.erase_all) {
        stage = "erasing all keys";
        ok = step_done(db, erase_all_.get(), error);
    }
    for (std::size_t i = 0; ok && i < changes.changes.size(); ++i) {
        const StoreChange& c = changes.changes[i];
        sqlite3_stmt* st = c.value != nullptr ? upsert_.get() : erase_.get();
        stage = (c.value != nullptr ? "writing key '" : "erasing key '") + std::string(c.key) + "'";
        bool bound = bind_text(st, 1, c.key);
        if (c.value != nullptr) {
            const int kind = static_cast<int>(kind_of(*c.value));
            bound = bound && sqlite3_bind_int(st, 2, kind) == SQLITE_OK;
            bound = bound && bind_value(st, 3, *c.value);
        }
        if (!bound) error.set(db, sqlite3_extended_errcode(db));
        ok = bound && step_done(db, st, error);
    }
    if (ok) {
        stage = "commit";
        ok = step_done(db, commit_.get(), error);
    }
    if (ok) return {};

    if (sqlite3_get_autocommit(db) == 0) {
        StepError ignored;
        step_done(db, rollback_.get(), ignored);
    }
    // A failed last step of the commit need not mean that nothing was saved:
    // the answer is what the file holds.
    if (stage == "commit" &&
        (error.failure == SaveFailure::IoError || error.failure == SaveFailure::DiskFull) &&
        landed_after_all(changes))
        return {};
    const std::size_t n = changes.changes.size() + (changes.erase_all ? 1 : 0);
    return {error.failure, explain(error.failure,
                                   "saving " + std::to_string(n) + " change(s) to " +
                                       path_.string() + " failed at " + stage,
                                   error.text)};
}

std::string SqliteBackend::describe() const {
    return "sqlite:" + path_.string();
}

std::string SqliteBackend::journal_mode() const {
    if (!db_) return {};
    StmtPtr st;
    if (prepare(db_.get(), "PRAGMA journal_mode", st) != SQLITE_OK) return {};
    if (sqlite3_step(st.get()) != SQLITE_ROW) return {};
    return column_string(st.get(), 0);
}

int SqliteBackend::synchronous() const {
    if (!db_) return -1;
    StmtPtr st;
    if (prepare(db_.get(), "PRAGMA synchronous", st) != SQLITE_OK) return -1;
    if (sqlite3_step(st.get()) != SQLITE_ROW) return -1;
    return sqlite3_column_int(st.get(), 0);
}

}  // namespace hp
