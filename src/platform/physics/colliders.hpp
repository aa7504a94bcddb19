#pragma once

#include "platform/engine/collider.hpp"
#include "platform/engine/math.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class PhysicsWorld;
namespace physics_detail {
struct ColliderRec;
class WorldState;
}  // namespace physics_detail

// What a physics collider stands for in the Bullet world.
enum class ColliderShape { Box, Sphere, Capsule, Wheel };

// Base of the colliders the physics world simulates. It belongs to the
// nearest RigidBody on its object or up its parents, or is static without
// one. Field changes are picked up at the next physics step.
class PhysicsCollider : public Collider {
  public:
    virtual ColliderShape shape() const = 0;

  protected:
    void on_attached() override;
    void on_state_changed() override;
    void on_detached() override;

  private:
    friend class PhysicsWorld;
    friend class physics_detail::WorldState;
    PhysicsWorld* world_ = nullptr;
    physics_detail::ColliderRec* rec_ = nullptr;
};

// A box of `size` metres (scaled by the object's scale), centred on `center`.
class BoxCollider final : public PhysicsCollider {
  public:
    static void reflect(TypeBuilder<BoxCollider>& t);
    ColliderShape shape() const override { return ColliderShape::Box; }
    Vec3 size{1, 1, 1};
};

// A sphere of `radius` (scaled by the largest axis of the object's scale).
class SphereCollider final : public PhysicsCollider {
  public:
    static void reflect(TypeBuilder<SphereCollider>& t);
    ColliderShape shape() const override { return ColliderShape::Sphere; }
    float radius = 0.5f;
};

// A capsule `height` metres long overall (caps included) along the axis
// `direction` (0 = x, 1 = y, 2 = z), of `radius`.
class CapsuleCollider final : public PhysicsCollider {
  public:
    static void reflect(TypeBuilder<CapsuleCollider>& t);
    ColliderShape shape() const override { return ColliderShape::Capsule; }
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
};

}  // namespace hp
