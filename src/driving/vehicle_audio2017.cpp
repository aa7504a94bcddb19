/*
 * Drives the truck's engine, gear and crash sounds from the state of the VehicleController2017 on
 * the same object. start() finds the engine source, adds a second source for gear clicks and
 * starts the engine loop; update() then sets the pitch from Revs each frame. In a garage scene
 * start() stops the loop and disables the component.
 */
#include "driving/vehicle_audio2017.hpp"

#include <algorithm>

#include "driving/vehicle_controller2017.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void VehicleAudio2017::start() {
    m_TruckController = game_object().get_component<VehicleController2017>();
    // The engine's source is the truck's own, from its scene file; taken
    // before the gear source is added so that it can never be that one.
    audioSource = game_object().get_component<AudioSource>();
    AudioSource& gear = game_object().add_component<AudioSource>();
    gear.loop = false;
    gear.playOnAwake = false;
    gear.set_spatial_blend(0);
    // gearVolume is read only here, so a later change to it does not reach the gear source.
    gear.set_volume(gearVolume);
    gearSource = gear;
    if (audioSource) {
        audioSource->clip = EngineSound;
        audioSource->loop = true;
        audioSource->Play();
    }
    const std::string& scene = engine().active_scene_name();
    // Matches any scene whose name contains "Garage" as well as the exact garageSceneName. It
    // comes after Play(), so the loop started above is stopped again.
    if (scene.find("Garage") != std::string::npos || scene == garageSceneName) {
        if (audioSource) audioSource->Stop();
        set_enabled(false);
    }
}

void VehicleAudio2017::update() {
    if (!audioSource || !m_TruckController) return;
    // With the default range, Revs of 0.5 give about 1.067. ULerp does not clamp, so the min below
    // caps Revs above 1; pitchMultiplier comes after the cap and can lift the pitch beyond
    // PitchMax.
    const float pitch = VehicleController2017::ULerp(PitchMin, PitchMax, m_TruckController->Revs);
    audioSource->pitch = std::min(PitchMax, pitch) * pitchMultiplier;
}

// A crash sound that is still playing is left to finish, so a run of hard contacts does not keep
// restarting it.
void VehicleAudio2017::on_collision_enter(const Collision& collision) {
    if (collision.relativeVelocity.length() > crashVelocity && crashSound &&
        !crashSound->is_playing())
        crashSound->Play();
}

void VehicleAudio2017::ChangeGear() {
    if (!gearSource) return;
    // The clip is set on each call, so a changed gearShiftClip is heard at the next shift.
    gearSource->clip = gearShiftClip;
    gearSource->Play();
}

void VehicleAudio2017::reflect(TypeBuilder<VehicleAudio2017>& t) {
    t.field("EngineSound", &VehicleAudio2017::EngineSound)
        .field("gearSource", &VehicleAudio2017::gearSource)
        .field("gearShiftClip", &VehicleAudio2017::gearShiftClip)
        .field("gearVolume", &VehicleAudio2017::gearVolume)
        .field("pitchMultiplier", &VehicleAudio2017::pitchMultiplier)
        .field("PitchMin", &VehicleAudio2017::PitchMin)
        .field("PitchMax", &VehicleAudio2017::PitchMax)
        .field("audioSource", &VehicleAudio2017::audioSource)
        .field("vehicleBackingUp", &VehicleAudio2017::vehicleBackingUp)
        .field("m_TruckController", &VehicleAudio2017::m_TruckController)
        .field("crashVelocity", &VehicleAudio2017::crashVelocity)
        .field("garageSceneName", &VehicleAudio2017::garageSceneName)
        .field("crashSound", &VehicleAudio2017::crashSound)
        .op("ChangeGear", &VehicleAudio2017::ChangeGear);
}

}  // namespace hp
