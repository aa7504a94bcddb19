#include "platform/store/store_backend.hpp"

namespace hp {

namespace {

class MemoryBackend final : public StoreBackend {
  public:
    std::vector<StoreEntry> load() override { return {}; }
    bool commit(const StoreChanges&) override { return true; }
    std::string describe() const override { return "memory"; }
};

}  // namespace

std::unique_ptr<StoreBackend> make_memory_backend() {
    return std::make_unique<MemoryBackend>();
}

}  // namespace hp
