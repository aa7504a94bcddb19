/*
 * Offers one reflected op that shows testtt; nothing in this class hides it again.
 */
#include "level/testotuz.hpp"

#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void testotuz::acbenzin() {
    show(testtt, true);
}

void testotuz::reflect(TypeBuilder<testotuz>& t) {
    t.field("testtt", &testotuz::testtt).op("acbenzin", &testotuz::acbenzin);
}

}  // namespace hp
