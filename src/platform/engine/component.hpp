#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/object.hpp"

namespace hp {

class Behaviour;
class Engine;
class GameObject;
class Transform;

namespace detail {
enum FrameHook : std::uint8_t {
    kUpdateHook = 1,
    kLateUpdateHook = 2,
    kFixedUpdateHook = 4,
    kAllFrameHooks = 7
};

// Whether T overrides a per-frame hook of Behaviour, judged from the type of
// &T::hook. A hook the check cannot see (private, protected or overloaded)
// counts as overridden, so the frame loop never skips one that exists.
template <class T>
constexpr bool has_update() {
    if constexpr (requires { &T::update; })
        return !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
    else
        return true;
}
template <class T>
constexpr bool has_late_update() {
    if constexpr (requires { &T::late_update; })
        return !std::is_same_v<decltype(&T::late_update), void (Behaviour::*)()>;
    else
        return true;
}
template <class T>
constexpr bool has_fixed_update() {
    if constexpr (requires { &T::fixed_update; })
        return !std::is_same_v<decltype(&T::fixed_update), void (Behaviour::*)()>;
    else
        return true;
}
template <class T>
constexpr std::uint8_t frame_hooks_of() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        return (has_update<T>() ? kUpdateHook : 0) | (has_late_update<T>() ? kLateUpdateHook : 0) |
               (has_fixed_update<T>() ? kFixedUpdateHook : 0);
    }
}
}  // namespace detail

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

    // Names this component among every component its engine ever held: set
    // when it is attached, never given to another (an address may be reused).
    std::uint64_t id() const { return id_; }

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
    template <class T, class... Args>
    friend std::unique_ptr<T> make_component(Args&&... args);
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
    bool dying_ = false;  // destroy() has begun: no hook may bring it back
    // The per-frame hooks the frame loop calls; all of them unless the type
    // was known when the component was made (add_component<T>, make_component<T>).
    std::uint8_t frame_hooks_ = detail::kAllFrameHooks;
    std::uint64_t id_ = 0;
};

// Makes a component for GameObject::add_component(std::unique_ptr<Component>),
// as factories do: unlike a plain make_unique it records which per-frame hooks
// the type overrides, so the frame loop skips the others.
template <class T, class... Args>
std::unique_ptr<T> make_component(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->Component::frame_hooks_ = detail::frame_hooks_of<T>();
    return c;
}

}  // namespace hp
