#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

class Collider;

// Marks both ends of a hitch. When the other end (a collider whose object
// also carries a `baglama`) enters, the vehicle behind that end is sent with
// "AttachTrailer" to this end's root object, the trailer.
class baglama : public Behaviour {
  public:
    void on_trigger_enter(Collider& other) override;
};

}  // namespace hp
