/*
 * Rereads the saved control type every frame and shows the marks whose scheme number equals it.
 */
#include "menus/steering_marks.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void SteeringMarks::update() {
    const auto chosen = save_store(engine()).get_int(keys::kControlType);
    // With schemes 0 and 2, three marks and 2 stored, only the second shows; the third has no
    // scheme and stays hidden.
    for (std::size_t i = 0; i < marks.size(); ++i)
        show(marks[i], i < schemes.size() && schemes[i] == chosen);
}

void SteeringMarks::reflect(TypeBuilder<SteeringMarks>& t) {
    t.field("marks", &SteeringMarks::marks).field("schemes", &SteeringMarks::schemes);
}

}  // namespace hp
