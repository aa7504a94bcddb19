#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Shows the target place in the first frame in which the saved flag "hedefs"
// reads 1 (raised by the trailer hitch, here or in an earlier scene), then
// lowers the flag and saves the store at once.
class sistem : public Behaviour {
  public:
    Ref<GameObject> hedefyeri;

    void update() override;

    static void reflect(TypeBuilder<sistem>& t);
};

}  // namespace hp
