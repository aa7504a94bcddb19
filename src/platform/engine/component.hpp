#pragma once

#include "platform/engine/object.hpp"

namespace hp {

class Engine;
class GameObject;
class Transform;

// Anything attached to a game object. Behaviours add the game hooks; engine
// components (colliders, renderers, audio) use the lifecycle notifications.
class Component : public Object {
  public:
    ~Component() override = default;

    GameObject& game_object() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool is_active_and_enabled() const;
    // Destroyed on its own (its object may still be alive).
    bool removed() const { return removed_; }
    // True from the moment destroy() is called on it or its object (while its
    // on_disable and on_destroy run), and after.
    bool being_destroyed() const;

    virtual bool is_behaviour() const { return false; }
    virtual bool is_rigid_body() const { return false; }
    virtual bool is_collider() const { return false; }

  protected:
    // Called once the component belongs to its object, before scene fields are set.
    virtual void on_attached() {}
    // Called whenever is_active_and_enabled() may have changed (for engine components).
    virtual void on_state_changed() {}
    // Called when the component or its object is destroyed.
    virtual void on_detached() {}

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
    bool dying_ = false;  // destroy() has begun: no hook may bring it back
};

}  // namespace hp
