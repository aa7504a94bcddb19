/*
 * Reads rows of the kv table into typed entries, moves unreadable rows to a side table, and checks
 * whether a set of changes is present in the file. read_kv_row either returns an entry or fills a
 * RejectedRow with a reason and copies of the three stored values. move_rejected_rows later uses
 * those copies to find the same rows again, after the reading statement has moved on.
 * changes_in_file decodes through read_kv_row too, so a row that cannot be read counts as a
 * mismatch.
 */
#include "platform/store/sqlite_rows.hpp"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

namespace hp {

namespace {

std::string column_text(sqlite3_stmt* st, int col) {
    // The text is fetched before its byte count, so the count describes the UTF-8 form. Building
    // the string from that count keeps embedded zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
}

// What a stored value is, for a reason line: "text 'x'", "the float 2.5", "NULL".
std::string shown(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER:
            return "the integer " + std::to_string(sqlite3_column_int64(st, col));
        case SQLITE_FLOAT: {
            std::ostringstream s;
            s << "the float " << sqlite3_column_double(st, col);
            return s.str();
        }
        case SQLITE_TEXT:
            return "text '" + column_text(st, col) + "'";
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(sqlite3_column_bytes(st, col)) + " bytes";
        default:
            return "NULL";
    }
}

// Why the row's value does not fit its kind; empty when it does.
std::string value_problem(sqlite3_stmt* st, std::int64_t kind, StoreValue& out) {
    const int type = sqlite3_column_type(st, 2);
    switch (kind) {
        case static_cast<int>(StoreKind::Int): {
            if (type != SQLITE_INTEGER) return "an int row holding " + shown(st, 2);
            const auto v = sqlite3_column_int64(st, 2);
            // Checked while still 64 bits wide: 2147483647 passes, while 2147483648 is rejected
            // instead of being narrowed to another number.
            if (v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max())
                return "an int outside 32 bits: " + std::to_string(v);
            out = static_cast<std::int32_t>(v);
            return {};
        }
        case static_cast<int>(StoreKind::Float): {
            // A NaN float is stored as NULL.
            if (type == SQLITE_NULL) {
                out = std::numeric_limits<float>::quiet_NaN();
                return {};
            }
            if (type != SQLITE_FLOAT) return "a float row holding " + shown(st, 2);
            const double d = sqlite3_column_double(st, 2);
            // Only finite values are range-checked, so an infinity is kept as a float infinity. A
            // finite 1e39 is rejected, as converting it to float would be undefined.
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
                return "a float outside the 32-bit range: " + shown(st, 2);
            out = static_cast<float>(d);
            return {};
        }
        case static_cast<int>(StoreKind::String):
            if (type != SQLITE_TEXT) return "a string row holding " + shown(st, 2);
            out = column_text(st, 2);
            return {};
        default:
            return "unknown kind " + std::to_string(kind);
    }
}

// The copy is owned by the caller and stays valid after the statement steps or resets, unlike the
// column value itself.
ValuePtr dup(sqlite3_stmt* st, int col) {
    return ValuePtr(sqlite3_value_dup(sqlite3_column_value(st, col)));
}

struct StmtFinalize {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

}  // namespace

void ValueFree::operator()(sqlite3_value* v) const {
    sqlite3_value_free(v);
}

// Expects `st` to stand on a row with key, kind and value as columns 0, 1 and 2. `rejected.key` is
// display text: 'Legacy' in quotes for a text key, (the integer 5) for an integer one. It is set
// even when the row turns out readable, so the return value alone tells the outcome.
std::optional<StoreEntry> read_kv_row(sqlite3_stmt* st, RejectedRow& rejected) {
    std::string reason;
    StoreEntry entry;
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
        rejected.key = "(" + shown(st, 0) + ")";
        reason = "the key is not text";
    } else {
        entry.key = column_text(st, 0);
        rejected.key = "'" + entry.key + "'";
        if (sqlite3_column_type(st, 1) != SQLITE_INTEGER)
            reason = "its kind is " + shown(st, 1) + ", not a number";
        else
            reason = value_problem(st, sqlite3_column_int64(st, 1), entry.value);
    }
    if (reason.empty()) return entry;
    rejected.reason = std::move(reason);
    rejected.key_value = dup(st, 0);
    rejected.kind_value = dup(st, 1);
    rejected.value_value = dup(st, 2);
    return std::nullopt;
}

// Copies all the rows before deleting any of them, and stops at the first error with its SQLite
// code. It opens no transaction, so undoing the steps already done is up to the caller.
int move_rejected_rows(sqlite3* db, const std::vector<RejectedRow>& rows) {
    if (rows.empty()) return SQLITE_OK;
    int rc = sqlite3_exec(db, kCreateRejectedTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    // IS, not =: it matches NULL and compares blobs and text exactly as stored.
    constexpr const char* kSame = " WHERE key IS ?1 AND kind IS ?2 AND value IS ?3";
    const std::string copy =
        std::string(
            "INSERT INTO kv_rejected(key, kind, value, reason, rejected_at)"
            " SELECT key, kind, value, ?4, strftime('%Y-%m-%dT%H:%M:%SZ', 'now')"
            " FROM kv") +
        kSame;
    const std::string remove = std::string("DELETE FROM kv") + kSame;
    for (const std::string* sql : {&copy, &remove}) {
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v2(db, sql->c_str(), -1, &raw, nullptr);
        Stmt st(raw);
        if (rc != SQLITE_OK) return rc;
        for (const RejectedRow& row : rows) {
            // A null pointer here means the copy could not be allocated; a stored SQL NULL still
            // has a value object.
            if (!row.key_value || !row.kind_value || !row.value_value) return SQLITE_NOMEM;
            sqlite3_bind_value(st.get(), 1, row.key_value.get());
            sqlite3_bind_value(st.get(), 2, row.kind_value.get());
            sqlite3_bind_value(st.get(), 3, row.value_value.get());
            // Only the INSERT has a ?4 for the reason; the DELETE stops at ?3.
            if (sql == &copy)
                sqlite3_bind_text64(st.get(), 4, row.reason.data(), row.reason.size(),
                                    SQLITE_TRANSIENT, SQLITE_UTF8);
            rc = sqlite3_step(st.get());
            // A statement must be reset before new values can be bound for the next row. `rc`
            // already holds the step's result.
            sqlite3_reset(st.get());
            if (rc != SQLITE_DONE) return rc;
        }
    }
    return SQLITE_OK;
}

// False means either that the file differs or that it could not be read; true needs every change
// confirmed.
bool changes_in_file(sqlite3* db, const StoreChanges& changes) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM kv WHERE key = ?1", -1, &raw,
                           nullptr) != SQLITE_OK)
        return false;
    Stmt st(raw);
    std::size_t written = 0;
    for (const StoreChange& c : changes.changes) {
        sqlite3_bind_text64(st.get(), 1, c.key.data(), c.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        const int rc = sqlite3_step(st.get());
        bool same = false;
        // A null value stands for an erased key, so the lookup must end without finding a row.
        if (c.value == nullptr) {
            same = rc == SQLITE_DONE;
        } else if (rc == SQLITE_ROW) {
            RejectedRow unused;
            const auto entry = read_kv_row(st.get(), unused);
            same = entry && same_value(entry->value, *c.value);
            ++written;
        }
        sqlite3_reset(st.get());
        if (!same) return false;
    }
    // After an erase of everything, the table may hold only the rows just matched: with two keys
    // written, a count of 3 means an old row survived. The sum relies on each key appearing once
    // in `changes`.
    if (!changes.erase_all) return true;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &raw, nullptr) != SQLITE_OK)
        return false;
    st.reset(raw);
    return sqlite3_step(st.get()) == SQLITE_ROW &&
           static_cast<std::size_t>(sqlite3_column_int64(st.get(), 0)) == written;
}

}  // namespace hp
