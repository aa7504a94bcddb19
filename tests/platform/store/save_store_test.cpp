/*
 * Checks the save store at three levels: how values of each kind read back from a memory store,
 * which changes a backend is handed on save, and what an SQLite file holds after it was closed,
 * killed, damaged or given a bad row. The file tests mostly write through a SaveStore in an inner
 * scope, whose destructor saves and closes, and then open the same path again to read what really
 * reached the disk. A Log goes into every open of a file: an empty one means the open had nothing
 * to report, and otherwise its lines are searched for the paths and reasons they must name.
 */
#include "platform/store/save_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "store_test_support.hpp"

namespace hp {
namespace {

// Runs SQL on a file through a separate connection, as another program would.
void run_sql(const fs::path& p, const std::string& sql) {
    sqlite3* raw = nullptr;
    // An ASSERT_ macro returns from the function it stands in, which must therefore be void. A
    // failure here ends run_sql and marks the test failed, but the caller goes on.
    ASSERT_EQ(sqlite3_open(p.c_str(), &raw), SQLITE_OK);
    SqliteBackend::DbPtr db(raw);
    char* err = nullptr;
    const int rc = sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &err);
    // The message is copied and SQLite's buffer freed before the check, because a failing ASSERT_
    // returns at once and would skip the free. Without an error `err` stays null, which
    // sqlite3_free accepts.
    const std::string msg = err != nullptr ? err : "";
    sqlite3_free(err);
    ASSERT_EQ(rc, SQLITE_OK) << msg;
}

bool log_names_both(const Log& log, const fs::path& a, const fs::path& b) {
    for (const auto& line : log.lines()) {
        // Both paths must stand in the same line; two lines that name one each do not count.
        if (line.find(a.string()) != std::string::npos &&
            line.find(b.string()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class SaveStoreFile : public ::testing::Test {
  protected:
    SaveStore open() { return SaveStore::open_file(file_, log_); }
    const SqliteBackend& sqlite(const SaveStore& s) {
        // The cast to a reference throws std::bad_cast when the store runs on another backend,
        // such as the memory fallback, so a test cannot go on with the wrong object.
        return dynamic_cast<const SqliteBackend&>(s.backend());
    }

    // Must stay above file_, whose initialiser calls dir_.path(): members are initialised in the
    // order they are declared.
    TempDir dir_;
    fs::path file_ = dir_.path() / "save.db";
    Log log_;
};

// --- kinds and absent values ------------------------------------------------

TEST(SaveStoreKinds, EachKeyReadsOnlyAsItsOwnKind) {
    struct Case {
        const char* name;
        std::function<void(SaveStore&)> write;
        int as_int;      // with the default 0
        int as_int_def;  // with the default 7
        float as_float;
        std::string as_string;
        // Empty when the key must not exist at all after `write`.
        std::optional<StoreKind> kind;
    };
    // The second default tells a stored zero from a missing value: "int zero" reads 0 with either
    // default, while "absent" reads 0 and then 7. The string "12" also reads as 7, since text is
    // not converted to a number. The rows with two writes show that the last one decides the kind.
    const Case cases[] = {
        {"int", [](SaveStore& s) { s.set_int("k", 42); }, 42, 42, 0.0f, "", StoreKind::Int},
        {"int zero", [](SaveStore& s) { s.set_int("k", 0); }, 0, 0, 0.0f, "", StoreKind::Int},
        {"float", [](SaveStore& s) { s.set_float("k", 2.5f); }, 0, 7, 2.5f, "", StoreKind::Float},
        {"string", [](SaveStore& s) { s.set_string("k", "12"); }, 0, 7, 0.0f, "12",
         StoreKind::String},
        {"absent", [](SaveStore&) {}, 0, 7, 0.0f, "", std::nullopt},
        {"int then string", [](SaveStore& s) { s.set_int("k", 5), s.set_string("k", "x"); }, 0, 7,
         0.0f, "x", StoreKind::String},
        {"string then float", [](SaveStore& s) { s.set_string("k", "x"), s.set_float("k", 1); }, 0,
         7, 1.0f, "", StoreKind::Float},
        {"erased", [](SaveStore& s) { s.set_int("k", 5), s.erase("k"); }, 0, 7, 0.0f, "",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore s = SaveStore::memory();
        c.write(s);
        EXPECT_EQ(s.get_int("k"), c.as_int);
        EXPECT_EQ(s.get_int("k", 7), c.as_int_def);
        EXPECT_EQ(s.get_float("k"), c.as_float);
        EXPECT_EQ(s.get_string("k"), c.as_string);
        EXPECT_EQ(s.has("k"), c.kind.has_value());
        const auto v = s.get("k");
        // Has to be an ASSERT_: the next lines read *c.kind whenever `v` holds a value, and that
        // is valid only if both are present or both absent.
        ASSERT_EQ(v.has_value(), c.kind.has_value());
        if (v) {
            EXPECT_EQ(kind_of(*v), *c.kind);
        }
    }
}

TEST(SaveStoreKinds, EraseAllLeavesNothing) {
    SaveStore s = SaveStore::memory();
    s.set_int("a", 1);
    s.set_float("b", 1);
    s.set_string("c", "x");
    s.erase_all();
    EXPECT_TRUE(s.keys().empty());
    EXPECT_FALSE(s.has("a"));
    // A key set after the wipe has to stay, alone: erase_all covers what came before it and leaves
    // the store usable.
    s.set_int("d", 4);
    EXPECT_EQ(s.keys(), std::vector<std::string>{"d"});
}

// --- what reaches the backend -----------------------------------------------

// Records each commit; can be told to fail.
class RecordingBackend final : public StoreBackend {
  public:
    // One commit as the backend received it, held in copies of its own. A change without a value
    // is an erased key.
    struct Commit {
        bool erase_all;
        std::vector<std::pair<std::string, std::optional<StoreValue>>> changes;
    };
    std::vector<StoreEntry> initial;
    // These point at variables of the test, because the backend itself is moved into the store:
    // the test can still read the commits and switch the failure on and off. Both must be set
    // before the first commit, which uses them unchecked, and must outlive the store.
    std::vector<Commit>* commits = nullptr;
    bool* fail = nullptr;

    std::vector<StoreEntry> load() override { return initial; }
    CommitResult commit(const StoreChanges& ch) override {
        Commit c{ch.erase_all, {}};
        for (const auto& x : ch.changes) {
            // Key and value are copied, so that the record does not depend on how long the store
            // keeps what it passed in.
            c.changes.emplace_back(std::string(x.key),
                                   x.value ? std::optional<StoreValue>(*x.value) : std::nullopt);
        }
        // Recorded before the failure is decided, so a failed attempt counts as a commit too; the
        // test compares it with the retry.
        commits->push_back(std::move(c));
        if (*fail) return {SaveFailure::DiskFull, "disk full: test"};
        return {};
    }
    std::string describe() const override { return "recording"; }
};

TEST(SaveStoreCommit, OneCommitOfChangedKeysRetriedOnFailure) {
    // Declared before the store and so destroyed after it, as the backend inside the store points
    // at both.
    std::vector<RecordingBackend::Commit> commits;
    bool fail = false;
    auto backend = std::make_unique<RecordingBackend>();
    backend->initial = {{"a", 1}, {"b", 2}, {"z", std::string("old")}};
    backend->commits = &commits;
    backend->fail = &fail;
    SaveStore s(std::move(backend));
    EXPECT_EQ(s.get_string("z"), "old");

    s.set_int("a", 5);
    s.set_int("b", 2);  // same value: nothing to save
    s.set_string("n", "new");
    s.erase("z");
    // Erasing a key that is not there must add no change.
    s.erase("never-there");
    using Changes = std::vector<std::pair<std::string, std::optional<StoreValue>>>;
    // Five calls leave three changes: "b" keeps its loaded value 2 and "never-there" never
    // existed. The erased "z" appears without a value.
    const Changes expected = {{"a", 5}, {"n", std::string("new")}, {"z", std::nullopt}};

    fail = true;
    s.save();
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].changes, expected);
    // A failed commit keeps its changes pending: "a", "n" and "z" are still counted.
    EXPECT_EQ(s.unsaved_changes(), 3u);

    fail = false;
    s.save();
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_FALSE(commits[1].erase_all);
    // The retry hands over the whole set again, not just what was touched since the failure.
    EXPECT_EQ(commits[1].changes, expected);
    EXPECT_EQ(s.unsaved_changes(), 0u);

    s.save();  // nothing pending: no transaction at all
    EXPECT_EQ(commits.size(), 2u);

    s.erase_all();
    s.set_int("c", 3);
    s.save();
    ASSERT_EQ(commits.size(), 3u);
    // The flag stands for every key of before, so "a", "b" and "n" are not listed as erased; only
    // "c", set after the wipe, is a change.
    EXPECT_TRUE(commits[2].erase_all);
    EXPECT_EQ(commits[2].changes, (Changes{{"c", 3}}));
}

// --- SQLite file ------------------------------------------------------------

TEST_F(SaveStoreFile, EveryKindAndAwkwardValueSurvivesReopening) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Values that a careless round trip would alter. The explicit length 3 keeps the bytes from
    // the NUL on, where the bare literal would end after "a". The key with a quote and a semicolon
    // would break a statement that had keys pasted into its text.
    const std::vector<std::pair<std::string, StoreValue>> values = {
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"float", 0.1f},
        {"negative zero", -0.0f},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"nan", nan},
        {"empty string", std::string()},
        {"embedded nul", std::string("a\0b", 3)},
        {"utf-8 \xC3\xBC\xC3\xA7", std::string("\xC5\x9F\xC3\xB6\xC3\xB6r")},
        {"'; DROP TABLE kv; --", std::string("\"quoted\" 'value'")},
        {"", 9},
    };
    {
        SaveStore s = open();
        for (const auto& [k, v] : values) s.set(k, v);
        s.save();
    }
    SaveStore s = open();
    // Catches keys that were merged or added on the way, which the lookups below would not all
    // show.
    EXPECT_EQ(s.keys().size(), values.size());
    for (const auto& [k, v] : values) {
        SCOPED_TRACE(k);
        const auto got = s.get(k);
        ASSERT_TRUE(got.has_value());
        // A NaN passes when any NaN comes back, whatever its bits, as a NaN is not equal even to
        // itself.
        EXPECT_TRUE(same_value(*got, v) ||
                    (std::holds_alternative<float>(v) && std::isnan(std::get<float>(v)) &&
                     std::isnan(std::get<float>(*got))));
    }
    // Compared as bits because -0.0f == 0.0f is true: a lost sign would otherwise go unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.get_float("negative zero")),
              std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SaveStoreFile, UnsavedWritesAreSavedWhenDestroyed) {
    {
        SaveStore s = open();
        s.set_int("saved", 1);
        s.set_int("erased", 1);
        s.save();
        // No save() follows, so this write and the erase below reach the file only through the
        // destructor.
        s.set_int("unsaved", 2);
        s.erase("erased");
    }
    SaveStore s = open();
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"saved", "unsaved"}));
    EXPECT_EQ(s.get_int("unsaved"), 2);
}

TEST_F(SaveStoreFile, EraseAllIsPersisted) {
    {
        SaveStore s = open();
        s.set_int("a", 1);
        s.set_string("b", "x");
        s.save();
        // The wipe and the new "c" are both pending when the store is destroyed. "c" survives only
        // if the commit erases first and writes the changes afterwards.
        s.erase_all();
        s.set_float("c", 1.5f);
    }
    SaveStore s = open();
    EXPECT_EQ(s.keys(), std::vector<std::string>{"c"});
}

TEST_F(SaveStoreFile, WalAndFullSyncAreSetOnEveryOpen) {
    for (int round = 0; round < 2; ++round) {  // creating the file, then reopening it
        SCOPED_TRACE(round);
        // Destroyed at the end of each round, which closes the file, so the second round opens
        // what the first one made.
        SaveStore s = open();
        s.set_int("k", round);
        EXPECT_EQ(sqlite(s).journal_mode(), "wal");
        // WAL mode is recorded in the database file, but the synchronous level belongs to a
        // connection and has to be right after each open, hence the second round.
        EXPECT_EQ(sqlite(s).synchronous(), 2);  // FULL
    }
    // Closing checkpoints the log into the file, so it does not grow without end.
    EXPECT_FALSE(fs::exists(file_.string() + "-wal"));
}

TEST_F(SaveStoreFile, SavedValuesSurviveSigkill) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        Log log;
        SaveStore s = SaveStore::open_file(file_, log);
        s.set_int("coins", 1234);
        s.set_float("volume", 0.75f);
        s.set_string("name", "driver");
        s.save();
        s.set_int("coins", 99);  // never saved
        s.set_int("unsaved", 1);
        // The child's test results would be lost with it, so it reports in one byte whether its
        // log stayed empty.
        const char ok = log.lines().empty() ? 'y' : 'n';
        // Sent only after the save and the later unsaved writes, so that the parent kills the
        // child with changes still pending.
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        // The child must never leave this scope: the store's destructor would save the 99.
        for (;;) pause();
    }
    // With the parent's own write end closed, the read below gets end-of-file instead of blocking
    // forever if the child dies before it reports.
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves that the child was killed rather than ending by itself, so no orderly close can have
    // helped the values into the file.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(ok, 'y');

    SaveStore s = open();
    EXPECT_EQ(s.get_int("coins"), 1234);
    EXPECT_EQ(s.get_float("volume"), 0.75f);
    EXPECT_EQ(s.get_string("name"), "driver");
    EXPECT_FALSE(s.has("unsaved"));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SaveStoreFile, UnusableFileIsMovedAsideForAFreshSave) {
    // The cases that use this append one deviation each: a later user_version = 2 that replaces
    // the 1 set here, or a kv_rejected table with other columns.
    const std::string kv =
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
        " value) WITHOUT ROWID; PRAGMA user_version = 1;";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"random bytes", [](const fs::path& p) { write_bytes(p, random_bytes(8192, 7)); }},
        {"short text", [](const fs::path& p) { write_bytes(p, "not a database\n"); }},
        {"random bytes with a -wal",
         [](const fs::path& p) {
             write_bytes(p, random_bytes(4096, 8));
             // A -wal belongs to its database file, so this one has to move along with it; its
             // bytes are compared below.
             write_bytes(fs::path(p.string() + "-wal"), random_bytes(100, 9));
         }},
        {"another program's database",
         [](const fs::path& p) { run_sql(p, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
        {"kv with other columns",
         [](const fs::path& p) { run_sql(p, "CREATE TABLE kv(k TEXT PRIMARY KEY, v);"); }},
        {"unknown schema version",
         [&kv](const fs::path& p) { run_sql(p, kv + "PRAGMA user_version = 2;"); }},
        {"a side table that is not ours",
         [&kv](const fs::path& p) { run_sql(p, kv + "CREATE TABLE kv_rejected(a, b);"); }},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"overwritten page",
         [](const fs::path& p) {
             {
                 // The inner scope closes the store before the bytes are read, so that the rows
                 // are in save.db itself and not in a -wal.
                 Log log;
                 SaveStore s = SaveStore::open_file(p, log);
                 for (int i = 0; i < 300; ++i)
                     s.set_string("key" + std::to_string(i), std::string(50, 'v'));
             }
             std::string bytes = read_bytes(p);
             // 300 values of 50 bytes are 15,000 bytes before keys and overhead, more than the
             // 12,288 needed here. The bytes from 8,192 to 12,287 are then replaced, which leaves
             // the header at the start of the file intact: the damage sits deeper in.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             bytes.replace(2 * 4096, 4096, random_bytes(4096, 10));
             write_bytes(p, bytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that the files found set aside can only come from this one.
        TempDir dir;
        const fs::path file = dir.path() / "save.db";
        const fs::path wal(file.string() + "-wal");
        c.make(file);
        const bool is_dir = fs::is_directory(file);
        // Read before the store opens the path, as afterwards another file lies there. A directory
        // has no bytes to compare; for it only the type is checked.
        const std::string original = is_dir ? "" : read_bytes(file);
        const std::string original_wal = fs::exists(wal) ? read_bytes(wal) : "";
        Log log;
        {
            SaveStore s = SaveStore::open_file(file, log);
            // Shows that the store runs on a new file at the same path and did not fall back to
            // memory.
            EXPECT_EQ(s.backend().describe(), "sqlite:" + file.string());
            EXPECT_TRUE(s.keys().empty());
            s.set_int("after", 1);
        }
        const auto aside = damaged_files(dir.path());
        // Has to stop the test when nothing was set aside, since aside[0] is used from here on.
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(fs::is_directory(aside[0]), is_dir);
        if (!is_dir) {
            EXPECT_EQ(read_bytes(aside[0]), original);
        }
        if (!original_wal.empty()) {
            const fs::path aside_wal(aside[0].string() + "-wal");
            ASSERT_TRUE(fs::exists(aside_wal));
            EXPECT_EQ(read_bytes(aside_wal), original_wal);
        }
        EXPECT_TRUE(log_names_both(log, file, aside[0])) << ::testing::PrintToString(log.lines());

        Log again;
        SaveStore s = SaveStore::open_file(file, again);
        EXPECT_EQ(s.get_int("after"), 1);
        // The replacement is a sound save, so a second open has nothing to report or move.
        EXPECT_TRUE(again.lines().empty());
    }
}

// A row this code never writes costs that key only: the others load, the row
// moves to kv_rejected exactly as it was, and the file stays where it is.
TEST_F(SaveStoreFile, OneBadRowKeepsEveryOtherKey) {
    struct Case {
        const char* name;
        // Used twice: inserted into kv, and later compared with what kv_rejected holds.
        const char* row;  // the values of one kv row, as SQL
        const char* reason;
    };
    // SQLite lets these rows in because the column types only convert where they can: 'int' stays
    // text in the INTEGER column, and a blob key stays a blob. 8589934592 is 2^33, which fits
    // SQLite's 64-bit integers but not an int, whose maximum is 2147483647; 1e300 is a valid
    // double, but a float ends near 3.4e38.
    const Case cases[] = {
        {"int outside 32 bits", "('Legacy', 0, 8589934592)", "an int outside 32 bits: 8589934592"},
        {"unknown kind", "('Legacy', 9, 1)", "unknown kind 9"},
        {"int holding text", "('Legacy', 0, 'x')", "an int row holding text 'x'"},
        {"float out of range", "('Legacy', 1, 1e300)", "a float outside the 32-bit range"},
        {"string holding a blob", "('Legacy', 2, x'00ff')", "a string row holding a blob"},
        {"kind that is no number", "('Legacy', 'int', 1)", "its kind is text 'int'"},
        {"key that is no text", "(x'4c65', 0, 1)", "the key is not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.path() / "save.db";
        {
            Log log;
            SaveStore s = SaveStore::open_file(file, log);
            s.set_int("Coins", 98765);
            s.set_int("TruckLevelID", 4);
            s.set_string("username", "HP 2027");
        }
        run_sql(file, std::string("INSERT INTO kv VALUES") + c.row + ";");
        Log log;
        {
            SaveStore s = SaveStore::open_file(file, log);
            EXPECT_EQ(s.keys(), (std::vector<std::string>{"Coins", "TruckLevelID", "username"}));
            EXPECT_EQ(s.get_int("Coins"), 98765);
            EXPECT_EQ(s.get_string("username"), "HP 2027");
            // Saving must still work after a row was rejected; the 50000 is looked for after the
            // next open.
            s.set_int("Coins", 50000);
            EXPECT_TRUE(s.save().ok());
        }
        EXPECT_TRUE(damaged_files(dir.path()).empty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("kv_rejected"), std::string::npos) << log.lines()[0];
        // The last case has a blob for a key, so there is no key text the log could be asked to
        // name.
        if (std::string(c.row).starts_with("('Legacy'")) {
            EXPECT_NE(log.lines()[0].find("key 'Legacy'"), std::string::npos) << log.lines()[0];
        }

        // The row is kept with the reason, byte for byte, and is logged only once.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        SqliteBackend::DbPtr db(raw);
        sqlite3_stmt* st = nullptr;
        // The row goes in as SQL, so that its text, blob and number literals keep their types in
        // the comparison. The reason is bound as a parameter instead, because some reasons contain
        // quotes, such as 'x', that would end an SQL string.
        const std::string same =
            std::string("SELECT count(*) FROM kv_rejected WHERE (key, kind, value) IS ") + c.row +
            " AND reason LIKE '%' || ?1 || '%'";
        ASSERT_EQ(sqlite3_prepare_v2(db.get(), same.c_str(), -1, &st, nullptr), SQLITE_OK);
        SqliteBackend::StmtPtr stmt(st);
        // SQLITE_STATIC makes SQLite use the text without copying it, which holds here because the
        // reasons are string literals.
        sqlite3_bind_text(st, 1, c.reason, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), 1);
        // The statement goes before its connection, as sqlite3_close refuses to close while a
        // statement is open. Both are gone before the store opens the file again.
        stmt.reset();
        db.reset();

        Log again;
        SaveStore s = SaveStore::open_file(file, again);
        EXPECT_EQ(s.get_int("Coins"), 50000);
        EXPECT_EQ(s.get_int("TruckLevelID"), 4);
        // front() is evaluated only when the expectation fails, that is, when there is a line to
        // show.
        EXPECT_TRUE(again.lines().empty()) << again.lines().front();
    }
}

TEST_F(SaveStoreFile, SecondDamagedFileGetsItsOwnAsideName) {
    for (int i = 0; i < 2; ++i) {
        // In the second round this overwrites the fresh save that the first round left at the
        // path, so there is a new damaged file to move.
        write_bytes(file_, random_bytes(4096, static_cast<unsigned>(i)));
        SaveStore s = open();
    }
    // Two files mean that the second move did not replace the first one's result.
    EXPECT_EQ(damaged_files(dir_.path()).size(), 2u);
}

TEST_F(SaveStoreFile, FallsBackToMemoryWhenNoFileCanBeCreated) {
    write_bytes(dir_.path() / "plain", "x");
    const fs::path impossible = dir_.path() / "plain" / "save.db";  // parent is a file
    // No folder can be made below a plain file, so neither opening nor starting afresh can work at
    // this path.
    SaveStore s = SaveStore::open_file(impossible, log_);
    EXPECT_EQ(s.backend().describe(), "memory");
    s.set_int("k", 3);
    EXPECT_EQ(s.get_int("k"), 3);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find(impossible.string()), std::string::npos);
    EXPECT_NE(log_.lines()[0].find("memory"), std::string::npos);
}

TEST_F(SaveStoreFile, CreatesMissingFolders) {
    // Two levels are missing, so making only the direct parent would not be enough.
    const fs::path nested = dir_.path() / "a" / "b" / "save.db";
    {
        SaveStore s = SaveStore::open_file(nested, log_);
        s.set_int("k", 1);
    }
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_TRUE(log_.lines().empty());
}

// --- default location -------------------------------------------------------

TEST(SavePath, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG path is used. Unset, empty and relative ones all give the folder below
    // the home directory, so the save does not depend on where the program was started.
    const Case cases[] = {
        {"/data", "/home/p", "/data/haulpark/save.db"},
        {nullptr, "/home/p", "/home/p/.local/share/haulpark/save.db"},
        {"", "/home/p", "/home/p/.local/share/haulpark/save.db"},
        {"relative/dir", "/home/p", "/home/p/.local/share/haulpark/save.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg != nullptr ? c.xdg : "(unset)");
        EXPECT_EQ(save_path_for(c.xdg, c.home), fs::path(c.expected));
    }
}

}  // namespace
}  // namespace hp
