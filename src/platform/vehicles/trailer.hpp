#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/physics/hinge_joint.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Transform;
class VehicleController;

// A towed trailer of the vehicle-physics package. The message
// "AttachTrailer" with a vehicle controller couples the trailer's body (on
// its object or the nearest up its parents) to the vehicle's body with a
// hinge about the vehicle's up axis through `hitch` (the trailer's own origin
// when unset). While coupled, another "AttachTrailer" does nothing. The
// vehicle's `onTrailerAttached` calls run once it is coupled, its
// `onTrailerDetached` calls once it is uncoupled.
// Kinematic bodies couple too; the hinge acts once a body is dynamic. The
// landing `legs` are hidden while coupled, so they do not drag on the road.
class Trailer : public Behaviour {
  public:
    Ref<Transform> hitch;
    Ref<GameObject> legs;
    // Run time: the vehicle towing it and the hinge, null while uncoupled.
    Ref<VehicleController> towingVehicle;
    Ref<HingeJoint> joint;

    void AttachTrailer(VehicleController* vehicle);
    // Removes the hinge; the trailer rolls free.
    void DetachTrailer();
    bool coupled() const { return static_cast<bool>(joint); }

    static void reflect(TypeBuilder<Trailer>& t);
};

}  // namespace hp
