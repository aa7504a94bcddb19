/*
 * Couples a trailer's body to a vehicle's body with a hinge and undoes it again. `joint` is the
 * shared state: attaching refuses to run while it is set, and detaching clears it. Both update the
 * references and the legs before running the vehicle's bound calls, so those calls see the
 * finished state.
 */
#include "platform/vehicles/trailer.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

namespace hp {

void Trailer::AttachTrailer(VehicleController* vehicle) {
    if (joint || !vehicle) return;
    RigidBody* towing = vehicle->body();
    RigidBody* own = game_object().get_component_in_parent<RigidBody>();
    // The null tests come first, so the last comparison sees two real bodies. They are equal when
    // both parent searches end at the same body, and a hinge needs two.
    const char* missing = !own            ? "it has no body of its own"
                          : !towing       ? "the vehicle has no body"
                          : towing == own ? "the vehicle's body is its own"
                                          : nullptr;
    if (missing) {
        log().write("Trailer on " + game_object().path() + ": cannot couple to " +
                    vehicle->game_object().path() + ", " + missing);
        return;
    }
    const Vec3 point = hitch ? hitch->position() : transform().position();
    joint = couple_with_hinge(*towing, *own, point);
    towingVehicle = *vehicle;
    if (legs) legs->set_active(false);
    vehicle->onTrailerAttached.invoke();
}

void Trailer::DetachTrailer() {
    // Read before `joint` is cleared, since coupled() looks at it. Detaching an uncoupled trailer
    // still shows the legs but runs no calls.
    const bool was_coupled = coupled();
    if (joint) engine().destroy(*joint);
    joint = {};
    VehicleController* vehicle = towingVehicle.get();
    towingVehicle = {};
    if (legs) legs->set_active(true);
    if (was_coupled && vehicle) vehicle->onTrailerDetached.invoke();
}

void Trailer::reflect(TypeBuilder<Trailer>& t) {
    t.field("hitch", &Trailer::hitch)
        .field("legs", &Trailer::legs)
        .field("towingVehicle", &Trailer::towingVehicle)
        .field("joint", &Trailer::joint)
        .property<bool>(
            "coupled", [](const Trailer& tr) { return tr.coupled(); }, nullptr)
        .op("AttachTrailer", &Trailer::AttachTrailer)
        .op("DetachTrailer", &Trailer::DetachTrailer);
}

}  // namespace hp
