#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_value.hpp"

namespace hp {

// One key as the backend holds it.
struct StoreEntry {
    std::string key;
    StoreValue value;
};

// One changed key handed to StoreBackend::commit. Both members point into the
// SaveStore and are valid only during the call.
struct StoreChange {
    std::string_view key;
    const StoreValue* value = nullptr;  // nullptr: the key was erased
};

struct StoreChanges {
    bool erase_all = false;  // remove every stored key before applying `changes`
    std::vector<StoreChange> changes;
};

// Where a SaveStore keeps its values between runs. The store reads everything
// once at start-up and then only hands over what changed.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;

    // Every stored key; called once, when the store is created.
    virtual std::vector<StoreEntry> load() = 0;
    // Applies all of `changes` atomically (all or nothing). On failure the
    // backend has logged why and returns false; the store keeps the changes
    // and offers them again at the next save.
    virtual bool commit(const StoreChanges& changes) = 0;
    // Short human-readable location, e.g. "memory" or "sqlite:/path/save.db".
    virtual std::string describe() const = 0;
};

// Keeps nothing beyond the store's own memory: values live as long as the store.
std::unique_ptr<StoreBackend> make_memory_backend();

}  // namespace hp
