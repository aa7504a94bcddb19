#include "driving/register_driving_types.hpp"

#include "driving/input_system.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_driving_types(TypeRegistry& r) {
    if (r.find("InputSystem")) return;
    r.add<InputSystem, Behaviour>("InputSystem");
}

}  // namespace hp
