#include "platform/engine/contacts.hpp"

#include <algorithm>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/callback_queue.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace hp {

// Finds the record whichever way round the pair is given, or adds one; the trigger argument counts
// only for a new record. The returned reference holds only until the next insertion, which may
// move the list.
ContactDispatcher::Pair& ContactDispatcher::pair(Collider& a, Collider& b, bool trigger) {
    Key k{&a, &b}, r{&b, &a};
    auto it = index_.find(k);
    if (it == index_.end()) it = index_.find(r);
    if (it != index_.end()) return pairs_[it->second];
    // The trigger side first, so that callbacks come in the same order
    // whichever way round the pair was reported.
    Collider* first = &a;
    Collider* second = &b;
    // A solid a with a trigger b is stored as (b, a). If both or neither are triggers, the order
    // of the first report stands.
    if (!a.isTrigger && b.isTrigger) std::swap(first, second);
    // Must precede the push: the size before it is the new record's position.
    index_.emplace(Key{first, second}, pairs_.size());
    pairs_.push_back(Pair{first, second, trigger});
    return pairs_.back();
}

void ContactDispatcher::report_world(Collider& a, Collider& b, Vec3 relative_velocity) {
    if (!a.attached_body() && !b.attached_body()) return;
    Pair& p = pair(a, b, a.isTrigger || b.isTrigger);
    // Lasts for one deliver_step, which clears it, so physics has to report a lasting contact
    // again at every step.
    p.world_now = true;
    p.velocity = relative_velocity;
}

void ContactDispatcher::script_begin(Collider& a, Collider& b) {
    pair(a, b, true).scripted = true;
}

void ContactDispatcher::script_end(Collider& a, Collider& b) {
    Key k{&a, &b}, r{&b, &a};
    auto it = index_.find(k);
    if (it == index_.end()) it = index_.find(r);
    // The record stays, so the next deliver_step can still send the exit, or a stay if physics
    // reports the pair too.
    if (it != index_.end()) pairs_[it->second].scripted = false;
}

void ContactDispatcher::script_stay_once(Collider& a, Collider& b) {
    one_shots_.push_back(OneShot{&a, &b, true, {}});
}

void ContactDispatcher::script_contact(Collider& a, Collider& b, Vec3 relative_velocity) {
    one_shots_.push_back(OneShot{&a, &b, false, relative_velocity});
}

void ContactDispatcher::deliver_step(Log& log) {
    // First decide every pair's transition from the state after the step.
    transitions_.clear();
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        bool valid = p.a->participating() && p.b->participating();
        if (!valid) p.scripted = false;
        bool now = valid && (p.world_now || p.scripted);
        p.world_now = false;
        if (now)
            transitions_.push_back({i, p.present ? Phase::Stay : Phase::Enter});
        else if (p.present)
            transitions_.push_back({i, Phase::Exit});
        p.present = now;
    }
    // Then deliver. Callbacks may add pairs (kept for the next step), end
    // scripted ones, or stop colliders taking part: a pair whose side stopped
    // during this delivery gets no enter or stay now and exits at the next
    // step; an enter that reached nobody is dropped with its pair.
    // Indices throughout: a callback may clear everything (a scene unload).
    // A callback that throws is logged with its behaviour and the rest are
    // still told (see deliver).
    run_queue(
        transitions_, log,
        [this, &log](const Transition& t) {
            if (t.pair >= pairs_.size()) return;
            Pair copy = pairs_[t.pair];
            if (t.phase != Phase::Exit && !(copy.a->participating() && copy.b->participating())) {
                if (t.phase == Phase::Enter) pairs_[t.pair].present = false;
                return;
            }
            deliver(log, copy, t.phase);
        },
        [](const Transition&) { return std::string("a contact transition"); });
    // One-shots left from a run the log cut short go first.
    shots_running_.insert(shots_running_.end(), one_shots_.begin(), one_shots_.end());
    one_shots_.clear();
    run_queue(
        shots_running_, log,
        [this, &log](const OneShot& s) {
            if (!s.a->participating() || !s.b->participating()) return;
            deliver(log, s.a, s.b, s.trigger, s.velocity, s.trigger ? Phase::Stay : Phase::Enter);
        },
        [](const OneShot&) { return std::string("a scripted contact"); });
    std::size_t before = pairs_.size();
    std::erase_if(pairs_, [](const Pair& p) { return !p.present && !p.scripted && !p.world_now; });
    if (pairs_.size() != before) rebuild_index();
}

void ContactDispatcher::rebuild_index() {
    index_.clear();
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        index_.emplace(Key{pairs_[i].a, pairs_[i].b}, i);
}

bool ContactDispatcher::holds_destroyed() const {
    for (const Pair& p : pairs_)
        if (p.a->destroyed() || p.b->destroyed()) return true;
    for (const OneShot& s : one_shots_)
        if (s.a->destroyed() || s.b->destroyed()) return true;
    return false;
}

// The engine keeps these colliders in memory until their exit has been delivered, since the
// callbacks receive references to them.
void ContactDispatcher::collect_held(std::vector<const Collider*>& out) const {
    auto add = [&out](const Collider* c) {
        if (c->destroyed() && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    for (const Pair& p : pairs_) {
        add(p.a);
        add(p.b);
    }
    for (const OneShot& s : one_shots_) {
        add(s.a);
        add(s.b);
    }
}

void ContactDispatcher::clear() {
    pairs_.clear();
    index_.clear();
    one_shots_.clear();
    shots_running_.clear();
    transitions_.clear();
}

namespace {

// Calls the hook on every enabled behaviour of the object, in component
// order. One that throws is logged with the behaviour; the others are told.
template <class Fn>
void each_behaviour(Log& log, GameObject* o, const char* hook, Fn&& fn) {
    if (!o || o->destroyed() || !o->active_in_hierarchy()) return;
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (!c->is_behaviour() || !c->is_active_and_enabled()) continue;
        // Nothing is freed before step 9, so the behaviour can still be named
        // should its own callback have destroyed it.
        auto& b = *static_cast<Behaviour*>(c);
        run_callback(
            log, [&] { fn(b); }, [&] { return std::string(hook) + " of " + owner_name(b); });
    }
}

const char* hook_name(bool trigger, int phase) {
    static constexpr const char* kNames[2][3] = {
        {"on_collision_enter", "on_collision_stay", "on_collision_exit"},
        {"on_trigger_enter", "on_trigger_stay", "on_trigger_exit"}};
    return kNames[trigger ? 1 : 0][phase];
}

// Null when the body sits on the collider's own object, which would otherwise be told twice.
GameObject* body_object(const Collider& c) {
    Component* body = c.attached_body();
    if (!body || &body->game_object() == &c.game_object()) return nullptr;
    return &body->game_object();
}

}  // namespace

void ContactDispatcher::deliver(Log& log, Collider* a, Collider* b, bool trigger, Vec3 velocity,
                                Phase phase) {
    const char* hook = hook_name(trigger, static_cast<int>(phase));
    // Receivers: a's object and its body's object are told about b, and the reverse.
    struct Side {
        GameObject* receiver;
        Collider* other;
    };
    GameObject* ao = &a->game_object();
    GameObject* bo = &b->game_object();
    Side sides[4] = {{ao, b}, {bo, a}, {body_object(*a), b}, {body_object(*b), a}};
    for (const Side& s : sides) {
        if (!s.receiver) continue;
        if (trigger) {
            each_behaviour(log, s.receiver, hook, [&](Behaviour& beh) {
                switch (phase) {
                    case Phase::Enter:
                        beh.on_trigger_enter(*s.other);
                        break;
                    case Phase::Stay:
                        beh.on_trigger_stay(*s.other);
                        break;
                    case Phase::Exit:
                        beh.on_trigger_exit(*s.other);
                        break;
                }
            });
        } else {
            Collision col{s.other, &s.other->game_object(), s.other->attached_body(), velocity};
            each_behaviour(log, s.receiver, hook, [&](Behaviour& beh) {
                switch (phase) {
                    case Phase::Enter:
                        beh.on_collision_enter(col);
                        break;
                    case Phase::Stay:
                        beh.on_collision_stay(col);
                        break;
                    case Phase::Exit:
                        beh.on_collision_exit(col);
                        break;
                }
            });
        }
    }
}

}  // namespace hp
