// Cost of saving through SaveStore against the same rows written with a bare
// SQLite transaction, both into a WAL file with synchronous=FULL in /tmp.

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

void BM_RawSqliteTransaction(benchmark::State& state) {
    TempDir dir;
    if (dir.path().empty()) return state.SkipWithError("mkdtemp failed");
    const auto file = dir.path() / "raw.db";
    sqlite3* raw = nullptr;
    if (sqlite3_open(file.c_str(), &raw) != SQLITE_OK) {
        sqlite3_close(raw);
        return state.SkipWithError("open failed");
    }
    hp::SqliteBackend::DbPtr db(raw);
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT "
        "ROWID;";
    if (sqlite3_exec(db.get(), setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return state.SkipWithError(sqlite3_errmsg(db.get()));
    }
    sqlite3_stmt* st_raw = nullptr;
    sqlite3_prepare_v2(
        db.get(),
        "INSERT INTO kv(key, kind, value) VALUES(?1, 0, ?2)"
        " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
        -1, &st_raw, nullptr);
    hp::SqliteBackend::StmtPtr upsert(st_raw);
    if (!upsert) return state.SkipWithError(sqlite3_errmsg(db.get()));
    const auto keys = make_keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const std::string& k = keys[static_cast<std::size_t>(i)];
            sqlite3_bind_text64(upsert.get(), 1, k.data(), k.size(), nullptr, SQLITE_UTF8);
            sqlite3_bind_int(upsert.get(), 2, round + i);
            sqlite3_step(upsert.get());
            sqlite3_reset(upsert.get());
        }
        if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            return state.SkipWithError(sqlite3_errmsg(db.get()));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSqliteTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
