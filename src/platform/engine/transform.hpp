#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace hp {

// The engine's count of transform changes. Every change of a transform's
// local pose or parent stamps that transform with the next tick, so a reader
// that keeps the tick it last looked at tells whether a world pose may have
// moved since (see Transform::changed_since). `read` is the latest tick handed
// to a reader (Engine::transform_tick); `reparents` counts parent changes, so
// a reader that keeps it knows when a chain of parents may differ.
struct TransformClock {
    std::uint64_t now = 0;
    mutable std::uint64_t read = 0;
    std::uint64_t reparents = 0;
};

// Position, rotation and scale relative to the parent, and the parent/child
// hierarchy. Every game object has exactly one, as its first component.
class Transform final : public Component {
  public:
    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_scale() const { return local_scale_; }
    Vec3 local_euler_angles() const { return local_rotation_.to_euler(); }
    void set_local_position(Vec3 p) { assign(local_position_, p); }
    void set_local_rotation(Quat q) { assign(local_rotation_, q.normalized()); }
    void set_local_euler_angles(Vec3 degrees) { assign(local_rotation_, Quat::euler(degrees)); }
    void set_local_scale(Vec3 s) { assign(local_scale_, s); }

    // The tick of the last change of this transform's own local values or
    // parent (writing an equal value is no change).
    std::uint64_t stamp() const { return stamp_; }
    // Whether this transform or one of its parents changed after `tick` (a
    // tick from Engine::transform_tick), so that its world pose may differ
    // from what it was at that tick. One read: a change marks the changed
    // transform's descendants (see touch).
    bool changed_since(std::uint64_t tick) const { return world_stamp_ > tick; }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 euler_angles() const { return rotation().to_euler(); }
    Vec3 lossy_scale() const;
    void set_position(Vec3 world);
    void set_rotation(Quat world);
    void set_euler_angles(Vec3 degrees) { set_rotation(Quat::euler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;
    Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
    Vec3 inverse_transform_direction(Vec3 world) const { return rotation().inverse() * world; }

    void translate(Vec3 delta_world) { set_position(position() + delta_world); }
    void rotate(Vec3 euler_degrees) {
        assign(local_rotation_, (local_rotation_ * Quat::euler(euler_degrees)).normalized());
    }
    void look_at(Vec3 world_target, Vec3 up = Vec3::up());

    Transform* parent() const { return parent_; }
    // Re-parents; with keep_world the world pose stays, else the local one does.
    // Refused when it would make a cycle or the parent is destroyed.
    void set_parent(Transform* parent, bool keep_world = true);
    // The children in order, skipping destroyed ones (like finding). The
    // children of an object that is itself destroyed but still readable (its
    // trigger exit is due) stay listed.
    std::vector<Transform*> children() const;
    int child_count() const;
    Transform* child(int index) const;
    // Descendant by a slash-separated path of names; skips destroyed objects.
    Transform* find(std::string_view path) const;
    bool is_child_of(const Transform& other) const;
    int sibling_index() const;

  private:
    friend class Engine;
    friend class GameObject;
    template <class T>
    void assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        touch();
    }
    void touch();
    void mark_descendants(std::uint64_t tick, std::uint64_t read);
    TransformClock* clock_ = nullptr;  // the engine's, set at creation
    std::uint64_t stamp_ = 0;
    // The tick of the last change of this transform or of one of its parents,
    // as far as any reader can tell (see touch).
    std::uint64_t world_stamp_ = 0;
    Vec3 local_position_{};
    Quat local_rotation_{};
    Vec3 local_scale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace hp
