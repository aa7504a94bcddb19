#pragma once

#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/engine/service.hpp"
#include "platform/store/save_store.hpp"

namespace hp {

// The engine's SaveStore: an empty memory store until the runner or the game
// installs a file-backed one.
class StoreService : public Service {
  public:
    SaveStore& store() { return store_; }
    // Flushes the old store, then uses the new one.
    void replace(SaveStore store) {
        store_.save();
        store_ = std::move(store);
    }

  private:
    SaveStore store_ = SaveStore::memory();
};

inline SaveStore& save_store(Engine& engine) {
    return engine.service<StoreService>().store();
}

}  // namespace hp
