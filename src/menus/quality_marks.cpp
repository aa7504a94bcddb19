/*
 * Each frame compares every index in the list with the current quality level.
 */
#include "menus/quality_marks.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void QualityMarks::update() {
    const int level = engine().service<App>().quality_level();
    // A level with no entry, such as 2 with two marks, hides them all.
    for (std::size_t i = 0; i < marks.size(); ++i) show(marks[i], static_cast<int>(i) == level);
}

void QualityMarks::reflect(TypeBuilder<QualityMarks>& t) {
    t.field("marks", &QualityMarks::marks);
}

}  // namespace hp
