#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/store_backend.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace hp {

class Log;

// A save file in SQLite format: one table
//   kv(key TEXT PRIMARY KEY, kind INTEGER, value)
// where kind is a StoreKind and value holds an INTEGER, a REAL (NULL for a NaN
// float) or TEXT, and, once a row could not be read, the side table
// kv_rejected that keeps such rows (sqlite_rows.hpp). PRAGMA user_version is
// the schema version (1).
class SqliteBackend final : public StoreBackend {
  public:
    struct OpenResult {
        std::unique_ptr<SqliteBackend> backend;   // null when no file could be used
        SaveFailure failure = SaveFailure::None;  // why, when backend is null
        std::string error;
    };

    // Opens or creates the file, with WAL journaling and synchronous=FULL,
    // and checks that it can be written. A file that is not a valid save (not
    // a database, damaged, foreign schema) is renamed with its -wal/-shm (see
    // set_aside), a line naming both paths goes to `log`, and a fresh file is
    // created. A row that cannot be read is not damage: it moves to
    // kv_rejected, with a line in `log`, and the other rows load. A file that
    // is merely unusable now (locked beyond the 2 s wait, no permission, no
    // file handles, disk full or failing) is left alone and the open fails.
    // `log` must outlive the backend.
    static OpenResult open(const std::filesystem::path& path, Log& log);

    struct ReadResult {
        std::vector<StoreEntry> entries;  // sorted by key
        bool ok = false;
        std::string error;  // why the file could not be read, when !ok
        // Rows that cannot be read ("key 'Legacy' cannot be read (...)"); the
        // others are in `entries`.
        std::vector<std::string> rejected;
    };
    // Reads every entry of an existing save without writing, creating or
    // moving anything: for tools that only look. A file that is not a valid
    // save is reported, never set aside.
    static ReadResult read(const std::filesystem::path& path);

    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    std::vector<StoreEntry> load() override;
    CommitResult commit(const StoreChanges& changes) override;
    std::string describe() const override;

    const std::filesystem::path& path() const { return path_; }
    // The connection's settings as SQLite reports them right now.
    std::string journal_mode() const;
    int synchronous() const;  // 0 off, 1 normal, 2 full, 3 extra; -1 when unreadable

    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
    using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

  private:
    SqliteBackend(std::filesystem::path path, DbPtr db);
    int prepare_statements();
    void disconnect();
    // Opens the file again after the connection was closed; no write.
    CommitResult reconnect();
    // After a commit's last step failed: whether its changes are in the file.
    bool landed_after_all(const StoreChanges& changes);

    std::filesystem::path path_;
    DbPtr db_;  // declared before the statements so that it is closed after them
    StmtPtr begin_;
    StmtPtr commit_;
    StmtPtr rollback_;
    StmtPtr upsert_;
    StmtPtr erase_;
    StmtPtr erase_all_;
    std::vector<StoreEntry> loaded_;  // read while validating the file, handed out by load()

    friend struct SqliteOpener;
};

}  // namespace hp
