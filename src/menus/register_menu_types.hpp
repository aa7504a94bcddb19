#pragma once

namespace hp {

class TypeRegistry;

// Settings, unlock-all, store links, rating and the ambient helpers.
void register_menu_types(TypeRegistry& registry);

}  // namespace hp
