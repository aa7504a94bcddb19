#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class PhysicsWorld;
class RigidBody;
namespace physics_detail {
struct JointRec;
class WorldState;
}  // namespace physics_detail

// Joins the body of its object (the nearest RigidBody on it or up its
// parents) to `connectedBody`, or to the world when that is empty, so that
// they only turn about `axis` through `anchor` (both in the object's own
// axes). Where the anchor lies on the connected body is taken from the poses
// at the step the joint is first built. The joined bodies do not collide
// with each other unless `enableCollision`.
class HingeJoint final : public Component {
  public:
    static void reflect(TypeBuilder<HingeJoint>& t);

    Ref<RigidBody> connectedBody;
    Vec3 anchor{};
    Vec3 axis{1, 0, 0};
    bool enableCollision = false;

  protected:
    void on_attached() override;
    void on_state_changed() override;
    void on_detached() override;

  private:
    friend class PhysicsWorld;
    friend class physics_detail::WorldState;
    PhysicsWorld* world_ = nullptr;
    physics_detail::JointRec* rec_ = nullptr;
};

}  // namespace hp
