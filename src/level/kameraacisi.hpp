#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class VehicleCamera;

// The camera-distance slider: every frame it sets the follow distance of the
// scene's vehicle camera (found at start) to the value the slider stored.
class kameraacisi : public Behaviour {
  public:
    Ref<VehicleCamera> kamera;

    void start() override;
    void update() override;

    // Stores the distance; it takes effect from the next frame.
    void setvolume(float vol);

    static void reflect(TypeBuilder<kameraacisi>& t);

  private:
    float deger = 8;
};

}  // namespace hp
