#pragma once

#include <memory>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
struct AudioClip;
class AudioSource;
class VehicleController2017;

// The truck's sounds: the engine loop with a pitch that follows the drive
// controller's revs, the gear-shift click, the reversing beeper (played by
// the controller) and a crash sound on hard contacts. Silent in the garage.
class VehicleAudio2017 : public Behaviour {
  public:
    std::shared_ptr<AudioClip> EngineSound;
    Ref<AudioSource> gearSource;
    std::shared_ptr<AudioClip> gearShiftClip;
    float gearVolume = 1;
    float pitchMultiplier = 1;
    float PitchMin = 0.4343f;
    float PitchMax = 1.7f;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> vehicleBackingUp;
    Ref<VehicleController2017> m_TruckController;
    float crashVelocity = 10;
    std::string garageSceneName = "Garage";
    Ref<AudioSource> crashSound;

    void start() override;
    void update() override;
    void on_collision_enter(const Collision& collision) override;

    void ChangeGear();

    static void reflect(TypeBuilder<VehicleAudio2017>& t);
};

}  // namespace hp
