// Frame order and the awake / on_enable / start / update rules.

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace hp::test {
namespace {

class LifecycleTest : public EngineTest {};

// One frame with every step in use: start, two fixed steps with a trigger pair,
// a behaviour enabled from a physics callback, updates, sequences, late updates.
TEST_F(LifecycleTest, FrameRunsTheStepsInOrder) {
    FakePhysics& physics = install_physics();
    GameObject& zone = object("Zone");
    auto& trigger = zone.add_component<BoxCollider>();
    trigger.isTrigger = true;
    Probe& z = probe(zone);
    GameObject& truck = object("Truck");
    truck.add_component<FakeBody>();
    auto& hull = truck.add_component<BoxCollider>();
    probe(truck);
    GameObject& late = object("Late");
    Probe& l = probe(late);
    l.set_enabled(false);
    physics.touch(trigger, hull);

    z.on["start"] = [&] {
        z.start_sequence(scripted(journal, "seq", {next(), eof()}));
        z.start_sequence(scripted(journal, "eof", {eof()}));
    };
    z.on["trigger_enter"] = [&] { l.set_enabled(true); };
    EXPECT_EQ(take(), (Lines{"Zone.awake", "Zone.on_enable", "Truck.awake", "Truck.on_enable",
                             "Late.awake", "Late.on_enable", "Late.on_disable"}));

    engine.frame(0.04);  // two fixed steps
    EXPECT_EQ(take(),
              (Lines{// step 2
                     "Zone.start", "seq.begin", "eof.begin", "Truck.start",
                     // step 3, first fixed step
                     "Zone.fixed_update", "Truck.fixed_update", "physics.step",
                     "Zone.trigger_enter:Truck", "Late.on_enable", "Truck.trigger_enter:Zone",
                     // second fixed step: Late has not started, so no fixed_update
                     "Zone.fixed_update", "Truck.fixed_update", "physics.step",
                     "Zone.trigger_stay:Truck", "Truck.trigger_stay:Zone",
                     // step 4
                     "Late.start",
                     // step 5
                     "Zone.update", "Truck.update", "Late.update",
                     // step 6: next_frame waits one frame, nothing resumes yet
                     // step 7
                     "Zone.late_update", "Truck.late_update", "Late.late_update",
                     // step 8
                     "eof.1", "eof.end"}));

    engine.frame(0.02);
    EXPECT_EQ(take(),
              (Lines{"Zone.fixed_update", "Truck.fixed_update", "Late.fixed_update", "physics.step",
                     "Zone.trigger_stay:Truck", "Truck.trigger_stay:Zone", "Zone.update",
                     "Truck.update", "Late.update", "seq.1", "Zone.late_update",
                     "Truck.late_update", "Late.late_update", "seq.2", "seq.end"}));
}

TEST_F(LifecycleTest, TimeAndDeltaTimeAsSeenFromTheHooks) {
    install_physics();
    GameObject& o = object("A");
    Probe& a = probe(o);
    std::vector<std::pair<double, double>> fixed, update;
    a.on["fixed_update"] = [&] { fixed.emplace_back(a.time(), engine.delta_time()); };
    a.on["update"] = [&] { update.emplace_back(a.time(), engine.delta_time()); };
    engine.set_time_scale(0.5);
    engine.frame(0.08);  // 0.04 of game time: two fixed steps
    ASSERT_EQ(fixed.size(), 2u);
    for (auto [t, dt] : fixed) {
        EXPECT_DOUBLE_EQ(t, 0.04);  // the frame's time, set at step 2
        EXPECT_DOUBLE_EQ(dt, 0.02);
    }
    ASSERT_EQ(update.size(), 1u);
    EXPECT_DOUBLE_EQ(update[0].first, 0.04);
    EXPECT_DOUBLE_EQ(update[0].second, 0.04);
    EXPECT_DOUBLE_EQ(engine.unscaled_time(), 0.08);
}

// Physics steps per frame follow the accumulator, with a tolerance for frame
// times that do not add up exactly.
TEST_F(LifecycleTest, FixedStepsFollowTheAccumulator) {
    struct Case {
        std::vector<double> dts;
        std::vector<int> steps;  // per frame
    };
    const Case cases[] = {
        {{0.05, 0.05}, {2, 3}},
        {{0.06}, {3}},
        {{0.01, 0.01, 0.01}, {0, 1, 0}},
        {{1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60}, {0, 1, 1, 1, 1, 1}},
        {{0.5}, {25}},  // no cap on the steps of a long frame
        {{0.0, 0.02}, {0, 1}},
    };
    for (const Case& c : cases) {
        Engine e;
        auto p = std::make_unique<FakePhysics>();
        FakePhysics& physics = *p;
        e.set_physics(std::move(p));
        std::vector<int> got;
        for (double dt : c.dts) {
            int before = physics.steps;
            e.frame(dt);
            got.push_back(physics.steps - before);
        }
        EXPECT_EQ(got, c.steps) << "first dt " << c.dts.front();
    }
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderOfTheBehaviours) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    GameObject& c = object("C", &a);
    probe(b);
    probe(c);
    probe(a);
    probe(b, "B2");
    frames(1);
    EXPECT_EQ(journal.with_prefix(""),
              (Lines{"B.awake",        "B.on_enable",    "C.awake",        "C.on_enable",
                     "A.awake",        "A.on_enable",    "B2.awake",       "B2.on_enable",
                     "B.start",        "C.start",        "A.start",        "B2.start",
                     "B.fixed_update", "C.fixed_update", "A.fixed_update", "B2.fixed_update",
                     "B.update",       "C.update",       "A.update",       "B2.update",
                     "B.late_update",  "C.late_update",  "A.late_update",  "B2.late_update"}));
}

// An idle behaviour's update is passed over, its other hooks are not; back
// from idle it runs in its old place, also when it became idle before its
// start, while disabled, or from another behaviour's update in the same frame.
TEST_F(LifecycleTest, IdleUpdateIsPassedOverAndKeepsItsPlace) {
    Probe& a = probe(object("A"));
    Probe& b = probe(object("B"));
    Probe& c = probe(object("C"));
    b.set_update_idle(true);
    frames(1);
    EXPECT_EQ(journal.with_prefix(""),
              (Lines{"A.awake", "A.on_enable", "B.awake", "B.on_enable", "C.awake", "C.on_enable",
                     "A.start", "B.start", "C.start", "A.fixed_update", "B.fixed_update",
                     "C.fixed_update", "A.update", "C.update", "A.late_update", "B.late_update",
                     "C.late_update"}));
    take();
    b.set_enabled(false);
    b.set_enabled(true);
    frames(1);
    EXPECT_EQ(journal.with_prefix("B.update"), Lines{});
    take();
    // Woken by an update before its own place: it runs in this frame.
    a.on["update"] = [&] { b.set_update_idle(false); };
    c.on["update"] = [&] { b.set_update_idle(true); };
    frames(1);
    EXPECT_EQ(journal.with_prefix(""),
              (Lines{"A.fixed_update", "B.fixed_update", "C.fixed_update", "A.update", "B.update",
                     "C.update", "A.late_update", "B.late_update", "C.late_update"}));
    EXPECT_TRUE(b.update_idle());
    take();
    a.on.clear();
    c.on.clear();
    b.set_update_idle(false);
    engine.destroy(b);
    b.set_update_idle(true);  // destroyed: no list to leave, nothing happens
    frames(1);
    EXPECT_EQ(journal.with_prefix("A.update"), Lines{"A.update"});
    EXPECT_EQ(journal.with_prefix("C.update"), Lines{"C.update"});
}

// A copy of a template (or a scene) is built completely before any hook runs;
// then each active object, in creation order, gets awake and on_enable per
// behaviour in component order.
TEST_F(LifecycleTest, BatchRunsHooksAfterEveryObjectExists) {
    engine.begin_batch();
    GameObject& root = object("Root");
    Probe& r1 = probe(root, "R1");
    probe(root, "R2");
    GameObject& hidden = object("Hidden", &root);
    probe(hidden);
    hidden.set_active(false);
    GameObject& child = object("Child", &root);
    Probe& c = probe(child);
    Probe& off = probe(child, "Off");
    off.set_enabled(false);
    GameObject& grandchild = object("Grandchild", &hidden);
    probe(grandchild);
    journal.add("fields set");
    // Fields set in the batch are visible from every awake.
    Ref<Probe> seen_from_awake;
    r1.on["awake"] = [&] { seen_from_awake = child.get_component<Probe>(); };
    EXPECT_EQ(take(), Lines{"fields set"});
    engine.end_batch();
    EXPECT_EQ(take(), (Lines{"R1.awake", "R1.on_enable", "R2.awake", "R2.on_enable", "Child.awake",
                             "Child.on_enable", "Off.awake"}));
    EXPECT_EQ(seen_from_awake, &c);

    frames(1);
    EXPECT_EQ(journal.with_prefix("Hidden"), Lines{});
    EXPECT_EQ(journal.with_prefix("Off"), Lines{});
    journal.clear();

    // The inactive part wakes when it first becomes active, parent first.
    hidden.set_active(true);
    EXPECT_EQ(take(), (Lines{"Hidden.awake", "Hidden.on_enable", "Grandchild.awake",
                             "Grandchild.on_enable"}));
}

// A nested batch (a template copied while a scene is built) can be abandoned
// without touching the objects of the outer batch.
TEST_F(LifecycleTest, AbortingAnInnerBatchKeepsTheOuterOne) {
    engine.begin_batch();
    GameObject& kept = object("Kept");
    probe(kept);
    engine.begin_batch();
    GameObject& dropped = object("Dropped");
    Probe& d = probe(dropped);
    Ref<Probe> dropped_ref = d;
    engine.abort_batch();
    EXPECT_FALSE(dropped_ref);
    EXPECT_FALSE(kept.destroyed());
    EXPECT_EQ(take(), Lines{});
    engine.end_batch();
    EXPECT_EQ(take(), (Lines{"Kept.awake", "Kept.on_enable"}));
    frames(1);
    EXPECT_EQ(journal.count("Kept.start"), 1u);
    EXPECT_EQ(journal.with_prefix("Dropped"), Lines{});
}

TEST_F(LifecycleTest, AwakeRunsOnceWhenFirstActive) {
    GameObject& parent = object("Parent");
    parent.set_active(false);
    GameObject& o = object("O", &parent);
    probe(o);
    frames(2);
    EXPECT_EQ(take(), Lines{});

    parent.set_active(true);
    EXPECT_EQ(take(), (Lines{"O.awake", "O.on_enable"}));
    frames(1);
    EXPECT_EQ(take(), (Lines{"O.start", "O.fixed_update", "O.update", "O.late_update"}));

    o.set_active(false);
    o.set_active(true);
    parent.set_active(false);
    parent.set_active(true);
    frames(1);
    // No second awake or start.
    EXPECT_EQ(take(), (Lines{"O.on_disable", "O.on_enable", "O.on_disable", "O.on_enable",
                             "O.fixed_update", "O.update", "O.late_update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourStartsOnlyOnceEnabled) {
    engine.begin_batch();  // as a scene load builds it
    GameObject& o = object("O");
    Probe& p = probe(o);
    p.set_enabled(false);
    engine.end_batch();
    frames(3);
    EXPECT_EQ(take(), Lines{"O.awake"});  // awake even when disabled

    p.set_enabled(true);
    EXPECT_EQ(take(), Lines{"O.on_enable"});
    p.set_enabled(false);
    p.set_enabled(true);
    frames(1);
    EXPECT_EQ(take(), (Lines{"O.on_disable", "O.on_enable", "O.start", "O.fixed_update", "O.update",
                             "O.late_update"}));
}

// Enabled during step 5: no update in that frame even when it comes later in
// the order, and start at step 2 of the next frame (before the fixed steps).
TEST_F(LifecycleTest, EnabledInUpdateStartsAtNextFrameStepTwo) {
    GameObject& a = object("A");
    Probe& pa = probe(a);
    GameObject& b = object("B");
    Probe& pb = probe(b);
    pb.set_enabled(false);
    frames(1);
    journal.clear();
    pa.on["update"] = [&] { pb.set_enabled(true); };
    frames(1);
    EXPECT_EQ(take(), (Lines{"A.fixed_update", "A.update", "B.on_enable", "A.late_update"}));
    pa.on.clear();
    frames(1);
    EXPECT_EQ(take(), (Lines{"B.start", "A.fixed_update", "B.fixed_update", "A.update", "B.update",
                             "A.late_update", "B.late_update"}));
}

// What an earlier update does to later behaviours shows in the same loop: a
// started behaviour enabled again runs, one disabled, deactivated or destroyed
// does not.
TEST_F(LifecycleTest, ChangesDuringUpdateShowInTheSameLoop) {
    Probe& a = probe(object("A"));
    Probe& back = probe(object("Back"));
    Probe& off = probe(object("Off"));
    GameObject& hidden = object("Hidden");
    probe(hidden);
    GameObject& gone = object("Gone");
    probe(gone);
    frames(1);
    back.set_enabled(false);
    journal.clear();
    a.on["update"] = [&] {
        back.set_enabled(true);
        off.set_enabled(false);
        hidden.set_active(false);
        engine.destroy(gone);
        probe(object("New"));
    };
    frames(1);
    Lines updates;
    for (const auto& l : journal.lines())
        if (l.ends_with(".update") || l.ends_with(".late_update")) updates.push_back(l);
    EXPECT_EQ(updates, (Lines{"A.update", "Back.update", "A.late_update", "Back.late_update"}));
    a.on.clear();
    journal.clear();
    frames(1);
    EXPECT_EQ(journal.count("New.start"), 1u);
    EXPECT_EQ(journal.count("New.update"), 1u);
    EXPECT_EQ(journal.count("Off.update"), 0u);
}

// Behaviours enabled from a start() start in the same step.
TEST_F(LifecycleTest, EnabledFromStartStartsInTheSameStep) {
    GameObject& a = object("A");
    Probe& pa = probe(a);
    GameObject& b = object("B");
    b.set_active(false);
    probe(b);
    pa.on["start"] = [&] { b.set_active(true); };
    frames(1);
    EXPECT_EQ(take(), (Lines{"A.awake", "A.on_enable", "A.start", "B.awake", "B.on_enable",
                             "B.start", "A.fixed_update", "B.fixed_update", "A.update", "B.update",
                             "A.late_update", "B.late_update"}));
}

TEST_F(LifecycleTest, DeactivationReachesChildrenSkipsHooks) {
    GameObject& root = object("Root");
    GameObject& child = object("Child", &root);
    probe(root);
    probe(child);
    frames(1);
    journal.clear();
    root.set_active(false);
    EXPECT_FALSE(child.active_in_hierarchy());
    EXPECT_TRUE(child.active_self());
    frames(2);
    EXPECT_EQ(take(), (Lines{"Root.on_disable", "Child.on_disable"}));
    // Re-parenting an object under an inactive parent deactivates it too.
    GameObject& other = object("Other");
    probe(other);
    journal.clear();
    other.transform().set_parent(&root.transform());
    EXPECT_EQ(take(), Lines{"Other.on_disable"});
}

// A component added to a live object wakes at once; one added to an inactive
// object waits for activation.
TEST_F(LifecycleTest, ComponentsAddedAtRunTime) {
    GameObject& live = object("Live");
    GameObject& off = object("Off");
    off.set_active(false);
    frames(1);
    probe(live);
    probe(off);
    EXPECT_EQ(take(), (Lines{"Live.awake", "Live.on_enable"}));
    frames(1);
    EXPECT_EQ(take(),
              (Lines{"Live.start", "Live.fixed_update", "Live.update", "Live.late_update"}));
}

// The frame loop calls only the per-frame hooks a class overrides. Whatever
// the check can or cannot see, a hook that exists is always called.
namespace hooks {

struct Counts {
    int update = 0, late = 0, fixed = 0;
};

class UpdateOnly : public Behaviour {
  public:
    explicit UpdateOnly(Counts& c) : counts(c) {}
    void update() override { ++counts.update; }
    Counts& counts;
};
class LateOnly : public Behaviour {
  public:
    explicit LateOnly(Counts& c) : counts(c) {}
    void late_update() override { ++counts.late; }
    Counts& counts;
};
class FromBase : public UpdateOnly {  // inherits an override
  public:
    using UpdateOnly::UpdateOnly;
    void fixed_update() override { ++counts.fixed; }
};
class Hidden : public Behaviour {  // overrides the check cannot see
  public:
    explicit Hidden(Counts& c) : counts(c) {}
    Counts& counts;

  protected:
    void update() override { ++counts.update; }

  private:
    void late_update() override { ++counts.late; }
};
class Overloaded : public Behaviour {
  public:
    explicit Overloaded(Counts& c) : counts(c) {}
    void update() override { ++counts.update; }
    void update(int times) { counts.update += times; }
    Counts& counts;
};

static_assert(detail::frame_hooks_of<UpdateOnly>() == detail::kUpdateHook);
static_assert(detail::frame_hooks_of<LateOnly>() == detail::kLateUpdateHook);
static_assert(detail::frame_hooks_of<FromBase>() ==
              (detail::kUpdateHook | detail::kFixedUpdateHook));
static_assert(detail::frame_hooks_of<Hidden>() == (detail::kUpdateHook | detail::kLateUpdateHook));
static_assert(detail::frame_hooks_of<Overloaded>() & detail::kUpdateHook);
static_assert(detail::frame_hooks_of<Marker>() == 0);

TEST_F(LifecycleTest, EveryOverriddenFrameHookIsCalled) {
    struct Case {
        const char* what;
        std::function<void(GameObject&, Counts&)> add;
        Counts per_frame;
    };
    const Case cases[] = {
        {"update only",
         [](GameObject& o, Counts& c) { o.add_component<UpdateOnly>(c); },
         {1, 0, 0}},
        {"late only", [](GameObject& o, Counts& c) { o.add_component<LateOnly>(c); }, {0, 1, 0}},
        {"inherited override",
         [](GameObject& o, Counts& c) { o.add_component<FromBase>(c); },
         {1, 0, 1}},
        {"protected and private",
         [](GameObject& o, Counts& c) { o.add_component<Hidden>(c); },
         {1, 1, 0}},
        {"overloaded", [](GameObject& o, Counts& c) { o.add_component<Overloaded>(c); }, {1, 0, 0}},
        {"factory without the type",
         [](GameObject& o, Counts& c) { o.add_component(std::make_unique<FromBase>(c)); },
         {1, 0, 1}},
        {"factory with make_component",
         [](GameObject& o, Counts& c) { o.add_component(make_component<FromBase>(c)); },
         {1, 0, 1}},
    };
    for (const Case& c : cases) {
        Counts counts;
        Engine e;
        GameObject& o = e.create_object("O");
        c.add(o, counts);
        e.frame(0.02);  // one fixed step per frame
        e.frame(0.02);
        EXPECT_EQ(counts.update, 2 * c.per_frame.update) << c.what;
        EXPECT_EQ(counts.late, 2 * c.per_frame.late) << c.what;
        EXPECT_EQ(counts.fixed, 2 * c.per_frame.fixed) << c.what;
        // Destroying takes it out of whichever lists it is in.
        e.destroy(o);
        e.frame(0.02);
        EXPECT_EQ(counts.update, 2 * c.per_frame.update) << c.what;
    }
}

}  // namespace hooks

}  // namespace
}  // namespace hp::test
