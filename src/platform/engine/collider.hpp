#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace hp {

class GameObject;
class RigidBody;

// Base of the collider shapes. The engine delivers trigger and contact
// callbacks for colliders; the physics layer decides which of them touch.
class Collider : public Component {
  public:
    bool is_collider() const final { return true; }

    bool isTrigger = false;
    Vec3 center{};

    // Takes part in callbacks: enabled, on an active object, not destroyed.
    bool participating() const;
    // The nearest rigid body on this object or up its parents, if any.
    Component* attached_body() const;
};

// What a contact callback receives about the other side.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Component* body = nullptr;         // its rigid body (null when static)
    Vec3 relativeVelocity{};           // from before the physics step
};

}  // namespace hp
