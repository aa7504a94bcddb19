#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/physics/physics_types.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class PhysicsWorld;
namespace physics_detail {
struct BodyRec;
class WorldState;
}  // namespace physics_detail

// A body the physics world moves. It and the colliders on its object and its
// children (down to any child with a body of its own) form one Bullet body.
// Fields may be written at any time; the world picks the changes up at the
// next physics step. `velocity` and `angularVelocity` are written back after
// every step, and a value written in between replaces the body's velocity.
class RigidBody final : public Component {
  public:
    static void reflect(TypeBuilder<RigidBody>& t);
    bool is_rigid_body() const override { return true; }

    float mass = 1;            // kilograms
    bool isKinematic = false;  // follows its Transform; forces and gravity do nothing
    bool useGravity = true;
    float drag = 0;             // linear damping: v *= 1 / (1 + drag * dt) per step
    float angularDrag = 0.05f;  // the same for the angular velocity
    Vec3 velocity{};            // metres per second, world axes
    Vec3 angularVelocity{};     // radians per second, world axes
    Vec3 centerOfMass{};        // in the object's own axes; the object's origin by default
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // Forces act over the next physics step; impulses and velocity changes at
    // its start. Any of them wakes the body.
    void add_force(Vec3 force, ForceMode mode = ForceMode::Force);
    void add_torque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void add_force_at_position(Vec3 force, Vec3 world_point, ForceMode mode = ForceMode::Force);
    void AddForce(Vec3 force) { add_force(force); }
    void AddTorque(Vec3 torque) { add_torque(torque); }

    // Asleep: at rest long enough that the world stopped moving it.
    bool is_sleeping() const;
    void wake_up() { wake_ = true; }
    // The centre of mass in world coordinates.
    Vec3 world_center_of_mass() const;

  protected:
    void on_attached() override;
    void on_state_changed() override;
    void on_detached() override;

  private:
    friend class PhysicsWorld;
    friend class physics_detail::WorldState;
    struct PointForce {
        Vec3 impulse;  // newton-seconds for impulses, newtons for forces
        Vec3 point;
        bool continuous;
    };
    // Pending input until the next step, kept apart by how it scales.
    Vec3 force_{}, torque_{};                       // newtons, newton-metres
    Vec3 acceleration_{}, angular_acceleration_{};  // per second squared
    Vec3 impulse_{}, angular_impulse_{};            // newton-seconds
    Vec3 velocity_change_{}, angular_velocity_change_{};
    std::vector<PointForce> point_forces_;
    bool wake_ = false;
    bool has_input() const;
    void clear_input();

    PhysicsWorld* world_ = nullptr;
    physics_detail::BodyRec* rec_ = nullptr;
};

}  // namespace hp
