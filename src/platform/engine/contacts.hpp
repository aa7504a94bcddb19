#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/collider.hpp"

namespace hp {

class Log;
class Object;

// Turns the overlaps and contacts of each physics step into enter, stay and
// exit callbacks. The physics world reports what touches at every step; the
// scenario runner adds overlaps of its own that persist until ended. A pair
// reported by both is one pair.
class ContactDispatcher {
  public:
    // Physics world: report every touching pair once per step. Pairs of which
    // neither side has a rigid body are ignored (two static triggers included).
    void report_world(Collider& a, Collider& b, Vec3 relative_velocity);

    // Scripted overlaps: begin lasts until end (or a side stops participating).
    void script_begin(Collider& a, Collider& b);
    void script_end(Collider& a, Collider& b);
    // One stay callback at the next step, nothing more.
    void script_stay_once(Collider& a, Collider& b);
    // One contact enter at the next step, nothing more.
    void script_contact(Collider& a, Collider& b, Vec3 relative_velocity);

    // After each physics step: compare with the last step and deliver. Every
    // pair's enter, stay or exit is decided before the first callback runs, so
    // a collider disabled or destroyed by a callback exits at the next step.
    // A callback that throws is logged with its behaviour and ends alone.
    void deliver_step(Log& log);
    // True while some pair still holds a destroyed collider whose exit is due.
    bool holds_destroyed() const;
    // Appends those destroyed colliders (once each) to `out`.
    void collect_held(std::vector<const Collider*>& out) const;
    void clear();

  private:
    struct Key {
        const Collider* a;
        const Collider* b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            auto x = reinterpret_cast<std::uintptr_t>(k.a),
                 y = reinterpret_cast<std::uintptr_t>(k.b);
            return std::hash<std::uintptr_t>{}(x * 31 + y);
        }
    };
    struct Pair {
        Collider* a;
        Collider* b;
        bool trigger;
        bool world_now = false;
        bool scripted = false;
        bool present = false;
        Vec3 velocity{};
    };
    struct OneShot {
        Collider* a;
        Collider* b;
        bool trigger;
        Vec3 velocity;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Transition {
        std::size_t pair;
        Phase phase;
    };

    Pair& pair(Collider& a, Collider& b, bool trigger);
    void deliver(Log& log, const Pair& p, Phase phase) {
        deliver(log, p.a, p.b, p.trigger, p.velocity, phase);
    }
    void deliver(Log& log, Collider* a, Collider* b, bool trigger, Vec3 velocity, Phase phase);
    void rebuild_index();

    std::vector<Pair> pairs_;
    std::unordered_map<Key, std::size_t, KeyHash> index_;
    std::vector<OneShot> one_shots_;
    std::vector<OneShot> shots_running_;
    std::vector<Transition> transitions_;
};

}  // namespace hp
