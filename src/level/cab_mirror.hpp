#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Camera;
class dikiz;

// Shows the truck's rear-view mirror exactly while the cab view is on: the
// mirror switch's `ac` when the cab camera comes on, its `kapat` when it goes
// off (the chase views show the truck itself, so they need no mirror).
class CabMirror : public Behaviour {
  public:
    Ref<Camera> cabCamera;
    Ref<dikiz> mirror;

    void late_update() override;

    static void reflect(TypeBuilder<CabMirror>& t);

  private:
    int shown_ = -1;  // not yet decided
};

}  // namespace hp
