#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/math.hpp"
#include "platform/engine/service.hpp"

namespace hp {

class Collider;
class ContactDispatcher;
class Engine;
class HingeJoint;
class PhysicsCollider;
class RigidBody;
namespace physics_detail {
class WorldState;
}

struct RaycastHit {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
    Collider* collider = nullptr;
    RigidBody* body = nullptr;  // null for a static collider
};

// Counters for tests and tools: how much work the lazy sync did.
struct PhysicsStats {
    std::uint64_t steps = 0;
    std::uint64_t body_builds = 0;    // Bullet bodies (re)built
    std::uint64_t static_builds = 0;  // static collision objects (re)built
    std::uint64_t joint_builds = 0;
    std::size_t bodies = 0;  // in the Bullet world now
    std::size_t statics = 0;
    std::size_t joints = 0;
};

// The Bullet world behind an engine. It keeps a record for every physics
// component, rebuilds only what changed since the last step, steps Bullet
// once per fixed step, writes poses back and reports what touches to the
// engine's contact dispatcher (see docs/physics.md).
class PhysicsWorld final : public PhysicsHook {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(double dt, ContactDispatcher& contacts) override;
    void scene_unloaded() override;

    Vec3 gravity() const;
    void set_gravity(Vec3 gravity);

    // The closest collider along the ray, as of the last physics step;
    // triggers only when asked.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float max_distance,
                                      bool hit_triggers = false) const;
    // Moves the body's object and its Bullet body at once, at rest.
    void teleport(RigidBody& body, Vec3 position, Quat rotation);

    const PhysicsStats& stats() const;

    // Notifications from the physics components.
    void attach(RigidBody& body);
    void changed(RigidBody& body);
    void detach(RigidBody& body);
    void attach(PhysicsCollider& collider);
    void changed(PhysicsCollider& collider);
    void detach(PhysicsCollider& collider);
    void attach(HingeJoint& joint);
    void changed(HingeJoint& joint);
    void detach(HingeJoint& joint);

  private:
    // Takes in the physics components of objects that existed before the world.
    void adopt_existing();
    friend PhysicsWorld& install_physics(Engine& engine);

    Engine& engine_;
    std::unique_ptr<physics_detail::WorldState> state_;
};

// Creates the engine's physics world (once) and returns it.
PhysicsWorld& install_physics(Engine& engine);
// The engine's physics world, or null when it has none.
PhysicsWorld* physics_world(Engine& engine);

// Moves a body and its object to a pose, at rest (for placing things from
// scripts and tools). Without a physics world it moves the object only.
void teleport(RigidBody& body, Vec3 position, Quat rotation);

// Joins `b` to `a` with a hinge about `a`'s up axis through `world_point`, so
// that a trailer (b) follows its towing body (a). Adds a HingeJoint to b's
// object; destroying it uncouples them.
HingeJoint& couple_with_hinge(RigidBody& a, RigidBody& b, Vec3 world_point);

}  // namespace hp
