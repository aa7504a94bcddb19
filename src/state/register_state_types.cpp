/*
 * Registers the state types once; finding T_Money is taken to mean that both are present.
 */
#include "state/register_state_types.hpp"

#include "platform/reflect/type_registry.hpp"
#include "state/rastgele.hpp"
#include "state/t_money.hpp"

namespace hp {

void register_state_types(TypeRegistry& r) {
    if (r.find("T_Money")) return;
    r.add<T_Money, Behaviour>("T_Money");
    r.add<rastgele, Behaviour>("rastgele");
}

}  // namespace hp
