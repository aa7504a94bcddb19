// Cost of saving through SaveStore against the same rows written with a bare
// SQLite transaction, both into a WAL file with synchronous=FULL in /tmp.
//
// StoreOverRawSqlite interleaves the two (one save of 1,000 changed keys each
// per iteration) and sets the goal ratio as a counter: store_per_raw_sqlite =
// SaveStore's CPU time / raw SQLite's CPU time (the disk's own waits are not
// CPU time, so the figure is the work of our layer against SQLite's).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "support/interleave.hpp"

namespace {

constexpr int kRows = 1000;

class TempDir {
  public:
    TempDir() {
        std::string tmpl = "/tmp/hp_store_bench.XXXXXX";
        if (mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::vector<std::string> make_keys() {
    std::vector<std::string> keys;
    keys.reserve(kRows);
    for (int i = 0; i < kRows; ++i) keys.push_back("key" + std::to_string(i));
    return keys;
}

void BM_SaveStoreSetIntAndSave(benchmark::State& state) {
    TempDir dir;
    if (dir.path().empty()) return state.SkipWithError("mkdtemp failed");
    hp::Log log;
    hp::SaveStore store = hp::SaveStore::open_file(dir.path() / "save.db", log);
    if (!log.lines().empty()) return state.SkipWithError(log.lines().front().c_str());
    const auto keys = make_keys();
    int round = 0;
    for (auto _ : state) {
        ++round;  // new values every round, so every write is a real change
        for (int i = 0; i < kRows; ++i) store.set_int(keys[static_cast<std::size_t>(i)], round + i);
        store.save();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SaveStoreSetIntAndSave)->Unit(benchmark::kMicrosecond);

// The same rows written by hand: one prepared upsert in one transaction.
class RawSqlite {
  public:
    explicit RawSqlite(const std::filesystem::path& file) {
        sqlite3* raw = nullptr;
        if (sqlite3_open(file.c_str(), &raw) != SQLITE_OK) {
            sqlite3_close(raw);
            error = "open failed";
            return;
        }
        db_.reset(raw);
        const char* setup =
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
            "WITHOUT ROWID;";
        if (sqlite3_exec(db_.get(), setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_.get());
            return;
        }
        sqlite3_stmt* st_raw = nullptr;
        sqlite3_prepare_v2(
            db_.get(),
            "INSERT INTO kv(key, kind, value) VALUES(?1, 0, ?2)"
            " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
            -1, &st_raw, nullptr);
        upsert_.reset(st_raw);
        if (!upsert_) error = sqlite3_errmsg(db_.get());
    }
    // Writes every key with a value of this round; false when the commit failed.
    bool round(const std::vector<std::string>& keys, int round) {
        sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const std::string& k = keys[static_cast<std::size_t>(i)];
            sqlite3_bind_text64(upsert_.get(), 1, k.data(), k.size(), nullptr, SQLITE_UTF8);
            sqlite3_bind_int(upsert_.get(), 2, round + i);
            sqlite3_step(upsert_.get());
            sqlite3_reset(upsert_.get());
        }
        if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        error = sqlite3_errmsg(db_.get());
        return false;
    }
    std::string error;

  private:
    hp::SqliteBackend::DbPtr db_;
    hp::SqliteBackend::StmtPtr upsert_;
};

void BM_RawSqliteTransaction(benchmark::State& state) {
    TempDir dir;
    if (dir.path().empty()) return state.SkipWithError("mkdtemp failed");
    RawSqlite raw(dir.path() / "raw.db");
    if (!raw.error.empty()) return state.SkipWithError(raw.error.c_str());
    const auto keys = make_keys();
    int round = 0;
    for (auto _ : state)
        if (!raw.round(keys, ++round)) return state.SkipWithError(raw.error.c_str());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSqliteTransaction)->Unit(benchmark::kMicrosecond);

void StoreOverRawSqlite(benchmark::State& state) {
    TempDir dir;
    if (dir.path().empty()) return state.SkipWithError("mkdtemp failed");
    hp::Log log;
    hp::SaveStore store = hp::SaveStore::open_file(dir.path() / "save.db", log);
    if (!log.lines().empty()) return state.SkipWithError(log.lines().front().c_str());
    RawSqlite raw(dir.path() / "raw.db");
    if (!raw.error.empty()) return state.SkipWithError(raw.error.c_str());
    const auto keys = make_keys();
    int round = 0;
    hp::bench::interleave(
        state, "store_per_raw_sqlite",
        [&] {
            ++round;
            for (int i = 0; i < kRows; ++i)
                store.set_int(keys[static_cast<std::size_t>(i)], round + i);
            store.save();
        },
        [&] { raw.round(keys, round); });
}
BENCHMARK(StoreOverRawSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
