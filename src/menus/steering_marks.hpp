#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Marks the steering chosen for the on-screen controls: of `marks`, only the
// entries whose number in `schemes` is the one stored under "ControlType"
// (an absent key reads 0, the on-screen wheel) are shown, every frame, so
// the mark follows the choice at once and after an erased save.
class SteeringMarks : public Behaviour {
  public:
    std::vector<Ref<GameObject>> marks;
    std::vector<std::int32_t> schemes;

    void update() override;

    static void reflect(TypeBuilder<SteeringMarks>& t);
};

}  // namespace hp
