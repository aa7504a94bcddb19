#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Opens the fuel stop's menu from a control.
class testotuz : public Behaviour {
  public:
    Ref<GameObject> testtt;

    void acbenzin();

    static void reflect(TypeBuilder<testotuz>& t);
};

}  // namespace hp
