#pragma once

#include <cstdint>

namespace hp {

// What a stop zone tells the population's agents. The zones are found by the
// tag "PeopleSemaphore"; the component on such an object that implements this
// is the zone, and the object's BoxCollider is the volume the agents look
// ahead into.
class StopZoneSignals {
  public:
    virtual ~StopZoneSignals() = default;

    // Straight-on traffic may go.
    virtual bool ForwardMoveState() const = 0;
    // Turning traffic may go.
    virtual bool ArrowMoveState() const = 0;
    // Pedestrians may cross.
    virtual bool PeopleMoveState() const = 0;
    // Pedestrians on the crossing now.
    virtual std::int32_t PassersbiesOnCrosswalk() const = 0;
    // The green is about to end: vehicles that can still stop comfortably do.
    virtual bool IsFlickering() const = 0;

  protected:
    StopZoneSignals() = default;
    StopZoneSignals(const StopZoneSignals&) = default;
    StopZoneSignals& operator=(const StopZoneSignals&) = default;
};

}  // namespace hp
