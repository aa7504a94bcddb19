/*
 * Supplies a backend that stores nothing of its own, and turns the causes of a failed save into
 * short phrases for messages.
 */
#include "platform/store/store_backend.hpp"

namespace hp {

namespace {

class MemoryBackend final : public StoreBackend {
  public:
    std::vector<StoreEntry> load() override { return {}; }
    // A default CommitResult carries the cause None, so ok() is true and the commit counts as a
    // success.
    CommitResult commit(const StoreChanges&) override { return {}; }
    std::string describe() const override { return "memory"; }
};

}  // namespace

std::string_view describe(SaveFailure failure) {
    switch (failure) {
        case SaveFailure::None:
            return "saved";
        case SaveFailure::DiskFull:
            return "disk full";
        case SaveFailure::IoError:
            return "disk I/O error";
        case SaveFailure::Busy:
            return "the save is locked by another program";
        case SaveFailure::NoPermission:
            return "no permission to write the save";
        case SaveFailure::OutOfResources:
            return "out of file handles or memory";
        case SaveFailure::Damaged:
            return "the save file is damaged";
        case SaveFailure::Other:
            break;
    }
    // Reached for Other and for a number outside the enum, so the caller still gets a usable
    // phrase.
    return "the save could not be written";
}

std::unique_ptr<StoreBackend> make_memory_backend() {
    return std::make_unique<MemoryBackend>();
}

}  // namespace hp
