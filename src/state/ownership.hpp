#pragma once

#include <string_view>

namespace hp {

class SaveStore;

// Ownership of a truck or a part item: the key holds keys::kOwned (3). Any
// other value, absent or another kind included, means locked.
bool is_owned(const SaveStore& store, std::string_view key);
void set_owned(SaveStore& store, std::string_view key);

}  // namespace hp
