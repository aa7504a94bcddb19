#include "menus/register_menu_types.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_menu_types(TypeRegistry& r) {
    (void)r;
}

}  // namespace hp
