#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Marks the graphics quality in force: of `marks` (one object per quality
// level, by the engine's index), only the entry of the current level is
// shown, every frame, whoever changed the level.
class QualityMarks : public Behaviour {
  public:
    std::vector<Ref<GameObject>> marks;

    void update() override;

    static void reflect(TypeBuilder<QualityMarks>& t);
};

}  // namespace hp
