// Run by the save store's fault tests with tests/tools/fault_shim.cpp
// preloaded: saves into FILE while file calls fail, and prints what the store
// reported, one "word value" a line.
//
//   store_fault_probe FILE open|save OP AFTER ERRNO crash|recover
//
// The shim is armed before the file is opened (open) or before the first
// save (save). The first save writes A=2 and B=2 over the A=1, B=1 the test
// put there. Then `crash` ends the process at once, as a kill would;
// `recover` writes C=3, disarms the shim ("space is back") and saves again.
// A store that could not even read the file at open (`unread 1`) wrote A and
// B before it knew the file's values, so the file's A=1, B=1 are kept.
// The process always ends without the store's own flush at exit.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"

namespace {

using Arm = void (*)(const char*, long, int);
using Disarm = void (*)();
using Failed = long (*)();

const char* status_name(hp::SaveResult::Status s) {
    switch (s) {
        case hp::SaveResult::Status::Saved:
            return "saved";
        case hp::SaveResult::Status::NothingToSave:
            return "nothing";
        case hp::SaveResult::Status::Failed:
            return "failed";
    }
    return "?";
}

void report(const char* what, const hp::SaveResult& r) {
    std::printf("%s %s\n%s_cause %s\n", what, status_name(r.status), what,
                std::string(hp::describe(r.failure)).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: store_fault_probe FILE open|save OP AFTER ERRNO crash|recover\n");
        return 2;
    }
    const auto arm = reinterpret_cast<Arm>(dlsym(RTLD_DEFAULT, "hp_fault_arm"));
    const auto disarm = reinterpret_cast<Disarm>(dlsym(RTLD_DEFAULT, "hp_fault_disarm"));
    const auto failed = reinterpret_cast<Failed>(dlsym(RTLD_DEFAULT, "hp_fault_failed"));
    if (arm == nullptr || disarm == nullptr || failed == nullptr) {
        std::fprintf(stderr, "store_fault_probe: the fault shim is not preloaded\n");
        return 2;
    }
    const std::string point = argv[2], mode = argv[6];
    const long after = std::atol(argv[4]);
    const int error = std::atoi(argv[5]);

    hp::Log log;
    if (point == "open") arm(argv[3], after, error);
    hp::SaveStore store = hp::SaveStore::open_file(argv[1], log);
    std::printf("waiting %d\nunread %d\n", store.waiting_for_file() ? 1 : 0,
                store.file_unread() ? 1 : 0);
    for (const auto& line : log.lines()) std::printf("log %s\n", line.c_str());
    if (point == "save") arm(argv[3], after, error);
    store.set_int("A", 2);
    store.set_int("B", 2);
    report("first", store.save());
    std::printf("injected %ld\n", failed());
    std::fflush(stdout);
    if (mode == "recover") {
        store.set_int("C", 3);
        disarm();
        report("second", store.save());
        std::printf("unsaved %zu\n", store.unsaved_changes());
    }
    std::fflush(stdout);
    _exit(0);
}
