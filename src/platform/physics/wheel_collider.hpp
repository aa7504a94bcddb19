#pragma once

#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/physics_types.hpp"

namespace hp {

// Where a grounded wheel touches, as of the last physics step.
struct WheelHit {
    Vec3 point{};
    Vec3 normal{};
    float force = 0;               // suspension force, newtons
    Collider* collider = nullptr;  // null when it has been destroyed since
};

// A wheel of the body it belongs to: a ray cast down the wheel's own -y axis
// from its centre (`center` on its object) for `suspensionDistance` plus
// `radius`. Torques in newton-metres, the steer angle in degrees about the
// wheel's up axis (positive turns right). `rpm` and `isGrounded` are written
// after every physics step. A wheel gives no trigger or contact callbacks.
class WheelCollider final : public PhysicsCollider {
  public:
    static void reflect(TypeBuilder<WheelCollider>& t);
    ColliderShape shape() const override { return ColliderShape::Wheel; }

    float radius = 0.5f;
    float suspensionDistance = 0.3f;  // travel below the wheel's centre, metres
    // Stiff enough that an 8 t body on four wheels rests with a third of the travel used.
    JointSpring suspensionSpring{200000, 15000};
    float mass = 20;  // of the wheel, for its spin when off the ground
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;
    float forwardFriction = 1;   // grip along the wheel, times the load
    float sidewaysFriction = 1;  // grip across the wheel, times the load
    float rpm = 0;
    bool isGrounded = false;

    // The pose a visual wheel takes: the centre at the current suspension
    // travel, turned by the steer angle and rolled by the wheel's spin.
    void get_world_pose(Vec3& position, Quat& rotation) const;
    // False when the wheel is off the ground.
    bool get_ground_hit(WheelHit& hit) const;
    // The wheel state that pose is made of: the suspension travel below the
    // centre (`suspensionDistance` until the first step) and the roll angle in
    // degrees, for placing a visual wheel without going through the world.
    float travel() const { return travel_ < 0 ? suspensionDistance : travel_; }
    float spin_angle() const { return spin_; }

  private:
    friend class PhysicsWorld;
    friend class physics_detail::WorldState;
    float travel_ = -1;  // suspension travel below the centre; < 0 until the first step
    float spin_ = 0;     // roll angle, degrees
    float omega_ = 0;    // spin rate, radians per second
    WheelHit hit_{};
    Ref<Collider> hit_collider_;
};

}  // namespace hp
