// Kills a process that saves as fast as it can, ROUNDS times at random
// moments (while opening, mid-transaction, between saves), and checks after
// each kill that every save the writer was told had succeeded is in the file,
// and that each save is there whole or not at all.
//
//   store_crash_rounds ROUNDS [SEED]
//
// ctest runs 50 rounds; docs/store.md gives the figure for 1,000.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kSlots = 16;

std::string blob(std::int32_t n) {
    return std::string(static_cast<std::size_t>(n % 300), 'x') + std::to_string(n);
}

// Each save n writes Counter = n, Slot<n % 16> = n and Blob = blob(n) in one
// transaction, then acknowledges n on `ack`. Never returns.
[[noreturn]] void writer(const fs::path& file, int ack) {
    hp::Log log;
    hp::SaveStore store = hp::SaveStore::open_file(file, log);
    for (std::int32_t n = store.get_int("Counter") + 1;; ++n) {
        store.set_int("Counter", n);
        store.set_int("Slot" + std::to_string(n % kSlots), n);
        store.set_string("Blob", blob(n));
        if (!store.save().ok()) _exit(3);
        if (write(ack, &n, sizeof n) != sizeof n) _exit(4);
    }
}

// What the file must hold after saves 1..counter.
std::string check(const hp::SaveStore& s, std::int32_t counter) {
    for (int slot = 0; slot < kSlots; ++slot) {
        std::int32_t expected = counter - ((counter - slot) % kSlots + kSlots) % kSlots;
        if (expected < 1) expected = 0;
        const std::int32_t got = s.get_int("Slot" + std::to_string(slot));
        if (got != expected)
            return "Slot" + std::to_string(slot) + " is " + std::to_string(got) + ", expected " +
                   std::to_string(expected);
    }
    if (counter > 0 && s.get_string("Blob") != blob(counter)) return "Blob does not match Counter";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: store_crash_rounds ROUNDS [SEED]\n");
        return 2;
    }
    const long rounds = std::atol(argv[1]);
    const unsigned seed = argc == 3 ? static_cast<unsigned>(std::atol(argv[2]))
                                    : static_cast<unsigned>(std::random_device{}());
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delay_us(0, 60'000);

    std::string tmpl = (fs::temp_directory_path() / "hp_crash_rounds.XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) return 2;
    const fs::path dir = tmpl, file = dir / "save.db";

    long acknowledged = 0, lost = 0, broken = 0, mid_run = 0;
    std::int32_t last_ack = 0;
    for (long round = 0; round < rounds && lost == 0 && broken == 0; ++round) {
        int ack[2];
        if (pipe(ack) != 0) return 2;
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(ack[0]);
            writer(file, ack[1]);
        }
        close(ack[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
        kill(child, SIGKILL);
        long acks_this_round = 0;
        for (std::int32_t n; read(ack[0], &n, sizeof n) == sizeof n;) {
            last_ack = n;
            ++acks_this_round;
        }
        close(ack[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "round %ld: the writer ended on its own (status %d)\n", round,
                         status);
            ++broken;
            break;
        }
        acknowledged += acks_this_round;
        mid_run += acks_this_round > 0;

        hp::Log log;
        const hp::SaveStore s = hp::SaveStore::open_file(file, log);
        const std::int32_t counter = s.get_int("Counter");
        if (counter < last_ack) {
            std::fprintf(stderr, "round %ld: save %d was acknowledged, the file holds %d\n", round,
                         last_ack, counter);
            ++lost;
        }
        if (const std::string fault = check(s, counter); !fault.empty()) {
            std::fprintf(stderr, "round %ld: after save %d: %s\n", round, counter, fault.c_str());
            ++broken;
        }
        for (const auto& line : log.lines()) {
            std::fprintf(stderr, "round %ld: %s\n", round, line.c_str());
            ++broken;
        }
        last_ack = counter;
    }
    std::printf(
        "store_crash_rounds: %ld rounds (seed %u), %ld killed while saving, %ld acknowledged "
        "saves, %ld lost, %ld inconsistent\n",
        rounds, seed, mid_run, acknowledged, lost, broken);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return lost == 0 && broken == 0 ? 0 : 1;
}
