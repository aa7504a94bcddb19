#pragma once

// Shared helpers for the engine tests: a journal of hook calls, a behaviour
// that records every hook into it, test colliders and bodies, a fake physics
// world and a few coroutine helpers.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"

namespace hp::test {

// Lines such as "A.update" or "Zone.trigger_enter:Truck", in call order.
class Journal {
  public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }
    // Everything recorded so far; the journal starts empty again.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }
    // Only the lines that start with `prefix` (the journal is left as is).
    std::vector<std::string> with_prefix(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines_)
            if (std::string_view(l).starts_with(prefix)) out.push_back(l);
        return out;
    }
    std::size_t count(std::string_view line) const {
        std::size_t n = 0;
        for (const auto& l : lines_)
            if (l == line) ++n;
        return n;
    }
    void clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

// A behaviour that writes "Name.hook" for every hook it receives, then runs the
// action a test attached to that hook, if any.
class Probe : public Behaviour {
  public:
    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    // Extra work per hook name ("update", "trigger_enter", ...).
    std::map<std::string, std::function<void()>, std::less<>> on;
    // The other side of the last trigger or contact callback.
    Collider* last_other = nullptr;
    Collision last_collision{};

    const std::string& name() const { return name_; }

    void awake() override { hit("awake"); }
    void on_enable() override { hit("on_enable"); }
    void start() override { hit("start"); }
    void update() override { hit("update"); }
    void late_update() override { hit("late_update"); }
    void fixed_update() override { hit("fixed_update"); }
    void on_disable() override { hit("on_disable"); }
    void on_destroy() override { hit("on_destroy"); }
    void on_trigger_enter(Collider& c) override { other(c, "trigger_enter"); }
    void on_trigger_stay(Collider& c) override { other(c, "trigger_stay"); }
    void on_trigger_exit(Collider& c) override { other(c, "trigger_exit"); }
    void on_collision_enter(const Collision& c) override { contact(c, "collision_enter"); }
    void on_collision_stay(const Collision& c) override { contact(c, "collision_stay"); }
    void on_collision_exit(const Collision& c) override { contact(c, "collision_exit"); }

  private:
    void other(Collider& c, std::string_view hook) {
        last_other = &c;
        hit(hook, c.game_object().name());
    }
    void contact(const Collision& c, std::string_view hook) {
        last_collision = c;
        last_other = c.collider;
        hit(hook, c.gameObject->name());
    }
    void hit(std::string_view hook, std::string_view arg = {}) {
        std::string line = name_ + "." + std::string(hook);
        if (!arg.empty()) line += ":" + std::string(arg);
        journal_.add(std::move(line));
        if (auto it = on.find(hook); it != on.end()) {
            auto action = it->second;  // the action may change `on`
            action();
        }
    }

    Journal& journal_;
    std::string name_;
};

// Counts its own destruction: tells when the engine frees memory.
class FreeCounter : public Component {
  public:
    explicit FreeCounter(int& freed) : freed_(freed) {}
    ~FreeCounter() override { ++freed_; }

  private:
    int& freed_;
};

// Plain components to find by type.
class Marker : public Component {};
class OtherMarker : public Component {};

class BoxCollider : public Collider {};

// Stands for a rigid body: colliders on its object and children belong to it.
class FakeBody : public Component {
  public:
    bool is_rigid_body() const override { return true; }
};

// A physics world that reports a chosen set of touching pairs at every step.
class FakePhysics : public PhysicsHook {
  public:
    explicit FakePhysics(Journal* journal = nullptr) : journal_(journal) {}

    int steps = 0;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> touching;
    Vec3 velocity{1, 2, 3};

    void touch(Collider& a, Collider& b) { touching.emplace_back(a, b); }
    void separate_all() { touching.clear(); }
    void step(double, ContactDispatcher& contacts) override {
        ++steps;
        if (journal_) journal_->add("physics.step");
        for (auto& [a, b] : touching)
            if (a && b) contacts.report_world(*a, *b, velocity);
    }

  private:
    Journal* journal_;
};

// A service that runs an action at the very end of a frame (after step 9).
class FrameEndHook : public Service {
  public:
    std::function<void()> action;
    void frame_end() override {
        if (action) action();
    }
};

// Coroutine steps for scripted sequences.
struct Wait {
    enum Kind { Seconds, NextFrame, EndOfFrame } kind;
    double seconds = 0;
};
inline Wait secs(double s) {
    return {Wait::Seconds, s};
}
inline Wait next() {
    return {Wait::NextFrame};
}
inline Wait eof() {
    return {Wait::EndOfFrame};
}

// Writes "name.begin", then "name.<i>" after the i-th wait ends, then "name.end".
inline Sequence scripted(Journal& journal, std::string name, std::vector<Wait> waits) {
    journal.add(name + ".begin");
    for (std::size_t i = 0; i < waits.size(); ++i) {
        switch (waits[i].kind) {
            case Wait::Seconds:
                co_await wait_seconds(waits[i].seconds);
                break;
            case Wait::NextFrame:
                co_await next_frame();
                break;
            case Wait::EndOfFrame:
                co_await end_of_frame();
                break;
        }
        journal.add(name + "." + std::to_string(i + 1));
    }
    journal.add(name + ".end");
}

// Counts how many times it was destroyed: a local that tells whether a
// coroutine frame was torn down.
struct DestructionCount {
    int& count;
    ~DestructionCount() { ++count; }
};

// Waits `seconds`, then records the frame in which it resumed.
inline Sequence mark_frame_after(Engine& engine, double seconds, std::vector<std::uint64_t>& out) {
    co_await wait_seconds(seconds);
    out.push_back(engine.frame_count());
}

// The common fixture: an engine and a journal. The journal is declared first
// so that it outlives the engine (whose teardown still runs hooks).
class EngineTest : public ::testing::Test {
  protected:
    Journal journal;
    Engine engine;

    GameObject& object(std::string name, GameObject* parent = nullptr) {
        return engine.create_object(std::move(name), parent);
    }
    // A probe named after its object (plus a suffix when there are several).
    Probe& probe(GameObject& o, std::string name = {}) {
        return o.add_component<Probe>(journal, name.empty() ? o.name() : std::move(name));
    }
    FakePhysics& install_physics() {
        auto p = std::make_unique<FakePhysics>(&journal);
        FakePhysics& ref = *p;
        engine.set_physics(std::move(p));
        return ref;
    }
    // Runs `n` frames of `dt` seconds.
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    std::vector<std::string> take() { return journal.take(); }
};

using Lines = std::vector<std::string>;

}  // namespace hp::test
