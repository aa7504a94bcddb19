/*
 * Describes the physics components to the type registry, so that their fields and operations can
 * be reached by name. Each reflect function ties names to member pointers, and
 * register_physics_types adds the types under their base types. The codec turns a spring and
 * damper pair into JSON and back, and turns script text into JSON of its own accord.
 */
#include "platform/physics/register_physics.hpp"

#include "platform/physics/colliders.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

// [spring, damper] in scene files, "spring,damper" in scripts.
template <>
struct Codec<JointSpring> {
    static constexpr const char* kind = "spring";
    static void from_json(JointSpring& out, const json& j, FieldContext&) {
        // Checked before `out` is written. [35000, 4500] gives spring 35000 and damper 4500; an
        // array of one or three numbers, or one holding a string, is turned down.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            codec_detail::fail("[spring, damper]", j);
        out = {j[0].get<float>(), j[1].get<float>()};
    }
    // Same order as from_json reads, so a value survives the round trip.
    static json to_json(const JointSpring& v, FieldContext&) {
        return json::array({v.spring, v.damper});
    }
    // Yields JSON rather than a JointSpring.
    static json from_text(std::string_view t) {
        return codec_detail::floats_from_text(t, 2, "a spring and a damper");
    }
};

// The operations are bound to the one-argument wrappers, because a member pointer does not carry
// add_force's default mode. Forces given by name therefore act as ForceMode::Force. WakeUp only
// sets a flag for the next step.
void RigidBody::reflect(TypeBuilder<RigidBody>& t) {
    t.field("mass", &RigidBody::mass)
        .field("isKinematic", &RigidBody::isKinematic)
        .field("useGravity", &RigidBody::useGravity)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("velocity", &RigidBody::velocity)
        .field("angularVelocity", &RigidBody::angularVelocity)
        .field("centerOfMass", &RigidBody::centerOfMass)
        .field("interpolation", &RigidBody::interpolation)
        .field("constraints", &RigidBody::constraints)
        .op("AddForce", &RigidBody::AddForce)
        .op("AddTorque", &RigidBody::AddTorque)
        .op("WakeUp", &RigidBody::wake_up);
}

void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) {
    t.field("size", &BoxCollider::size);
}

void SphereCollider::reflect(TypeBuilder<SphereCollider>& t) {
    t.field("radius", &SphereCollider::radius);
}

void CapsuleCollider::reflect(TypeBuilder<CapsuleCollider>& t) {
    t.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

void WheelCollider::reflect(TypeBuilder<WheelCollider>& t) {
    t.field("radius", &WheelCollider::radius)
        .field("suspensionDistance", &WheelCollider::suspensionDistance)
        .field("suspensionSpring", &WheelCollider::suspensionSpring)
        .field("mass", &WheelCollider::mass)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque)
        .field("steerAngle", &WheelCollider::steerAngle)
        .field("forwardFriction", &WheelCollider::forwardFriction)
        .field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .field("rpm", &WheelCollider::rpm)
        .field("isGrounded", &WheelCollider::isGrounded);
}

void HingeJoint::reflect(TypeBuilder<HingeJoint>& t) {
    t.field("connectedBody", &HingeJoint::connectedBody)
        .field("anchor", &HingeJoint::anchor)
        .field("axis", &HingeJoint::axis)
        .field("enableCollision", &HingeJoint::enableCollision);
}

// Safe to repeat on one registry: RigidBody stands for the whole set, so if it is found, none of
// the others are added either.
void register_physics_types(TypeRegistry& r) {
    if (r.find("RigidBody")) return;
    r.add<RigidBody, Component>("RigidBody");
    r.add<BoxCollider, Collider>("BoxCollider");
    r.add<SphereCollider, Collider>("SphereCollider");
    r.add<CapsuleCollider, Collider>("CapsuleCollider");
    r.add<WheelCollider, Collider>("WheelCollider");
    r.add<HingeJoint, Component>("HingeJoint");
}

}  // namespace hp
