/*
 * Switches one scene object off at start, through the shared `show` helper.
 */
#include "level/kapat.hpp"

#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void kapat::start() {
    show(hedef, false);
}

void kapat::reflect(TypeBuilder<kapat>& t) {
    t.field("hedef", &kapat::hedef);
}

}  // namespace hp
