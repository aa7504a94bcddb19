#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/store_backend.hpp"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace hp {

// The rows of a save's kv table, read one by one. A row this code never
// writes (an int outside 32 bits, an unknown kind, a float out of range, a
// value of the wrong type, a key that is not text) does not make the file
// damaged: the good rows load, and the bad one is moved into the side table
//   kv_rejected(key, kind, value, reason TEXT, rejected_at TEXT)
// with why and when, so that nothing the file held is destroyed.

struct ValueFree {
    void operator()(sqlite3_value* v) const;
};
using ValuePtr = std::unique_ptr<sqlite3_value, ValueFree>;

// One row that could not be read, with its columns exactly as stored.
struct RejectedRow {
    std::string key;     // for people: 'Coins', or what the key is when it is not text
    std::string reason;  // for people: "an int outside 32 bits: 8589934592"
    ValuePtr key_value, kind_value, value_value;
};

// Reads the current row of `SELECT key, kind, value FROM kv`: the entry, or
// (when it is not a row this code writes) nullopt with `rejected` filled in.
std::optional<StoreEntry> read_kv_row(sqlite3_stmt* st, RejectedRow& rejected);

// The side table's name and the SQL that creates it.
inline constexpr const char* kRejectedTable = "kv_rejected";
inline constexpr const char* kCreateRejectedTable =
    "CREATE TABLE IF NOT EXISTS kv_rejected(key, kind, value, reason TEXT NOT NULL,"
    " rejected_at TEXT NOT NULL)";
// The columns of kv_rejected as `name:pk ` pairs, to tell it from a foreign table.
inline constexpr const char* kRejectedColumns = "key:0 kind:0 value:0 reason:0 rejected_at:0 ";

// Moves `rows` from kv into kv_rejected, inside the caller's open write
// transaction. A row that changed since it was read is left alone. Returns an
// SQLite result code (SQLITE_OK when every step worked).
int move_rejected_rows(sqlite3* db, const std::vector<RejectedRow>& rows);

// Whether the file, as `db` reads it now, holds exactly what `changes` wrote:
// every written key with its value, no erased key, and after an erase-all no
// other key. Used to tell whether a commit that reported an error landed.
bool changes_in_file(sqlite3* db, const StoreChanges& changes);

}  // namespace hp
