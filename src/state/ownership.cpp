/*
 * Stores ownership as one integer per key; only an exact match with keys::kOwned counts as owned.
 */
#include "state/ownership.hpp"

#include "platform/store/save_store.hpp"
#include "state/keys.hpp"

namespace hp {

bool is_owned(const SaveStore& store, std::string_view key) {
    return store.get_int(key) == keys::kOwned;
}

void set_owned(SaveStore& store, std::string_view key) {
    store.set_int(key, keys::kOwned);
}

}  // namespace hp
