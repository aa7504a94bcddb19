#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;
struct AudioClip;

// The truck's horn: the clip of the horn fitted in the garage (the chosen
// truck's "HornID"), not restarted while held, and an air-brake hiss on
// release. The emitter is the object named "HornSource", found at the end of
// the truck's first frame.
class VehicleHorn : public Behaviour {
  public:
    Ref<AudioSource> hornSource;
    // One clip per horn item, by item index.
    std::vector<std::shared_ptr<AudioClip>> horn;
    std::shared_ptr<AudioClip> airBrake;

    void start() override;

    // Called every frame while the horn key is held.
    void HornOn();
    void HornOff();

    static void reflect(TypeBuilder<VehicleHorn>& t);

  private:
    Sequence FindSource();
    bool reported_ = false;  // a horn index outside `horn` was logged for this press
};

}  // namespace hp
