#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Hides one scene object when it starts.
class kapat : public Behaviour {
  public:
    Ref<GameObject> hedef;

    void start() override;

    static void reflect(TypeBuilder<kapat>& t);
};

}  // namespace hp
