#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/reflect/enum_info.hpp"
#include "traffic/blink.hpp"
#include "traffic/view_people_semaphore.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// Base of the junction signal controllers. Holds the timing settings, the
// pedestrian heads and the blinking state, declares the cycle's steps, and
// marks AI cars and cyclists inside the junction's trigger volume.
//
// The cycle is one unbroken chain: each step ends by starting the next one,
// so at any moment either one timed step is pending or a blink period runs.
//
// Everything the frame's blink step reads (`SignalBlink`: the blink state,
// its two settings and the clock, 32 bytes) comes first, right after the engine's part of the
// object, so that it mostly lies on one cache line. The registered order of
// the fields is their own.
class SemaphoreSystem : public Behaviour {
  public:
    // Which lamps blink.
    enum class FlickType : std::int32_t { CarGreen = 0, Arrow = 1, PeopleGreen = 2 };

  protected:
    // Run-time blink state.
    FlickType flickType = FlickType::CarGreen;

  public:
    // The blink's state, its settings (`flickRate`, `maxFlickCount`) and its clock.
    SignalBlink blink;

  protected:
    // Writes greenFlicking; the update runs only while it is set.
    void set_green_flicking(bool on) { blink.set_flicking(*this, on); }

  public:
    float greenTime = 0;
    float yellowTime = 0;
    float redTime = 0;
    float peopleTime = 0;
    std::vector<Ref<ViewPeopleSemaphore>> allPeopleLights;

    // The cycle's steps, in slot order.
    virtual void SetFlow() = 0;
    virtual void ChangeSemaphoreState() = 0;
    virtual void StartFlick() = 0;
    virtual void Flick() = 0;
    virtual void EndFlick() = 0;
    virtual Sequence YellowOn() = 0;
    virtual Sequence Green() = 0;
    virtual Sequence YellowOff() = 0;
    virtual Sequence Red() = 0;
    virtual Sequence PeopleLights() = 0;

    // The junction volume: AI cars and cyclists that stay inside are marked,
    // and unmarked when they leave.
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    static void reflect(TypeBuilder<SemaphoreSystem>& t);
};

template <>
inline const EnumInfo& enum_info<SemaphoreSystem::FlickType>() {
    static const EnumInfo info{"FlickType", {{"CarGreen", 0}, {"Arrow", 1}, {"PeopleGreen", 2}}};
    return info;
}

}  // namespace hp
