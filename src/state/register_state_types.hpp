#pragma once

namespace hp {

class TypeRegistry;

// The wallet and the start bonus.
void register_state_types(TypeRegistry& registry);

}  // namespace hp
