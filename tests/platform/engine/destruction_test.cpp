// Destroying objects and components: hooks, Refs, finding, when memory goes.

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace hp::test {
namespace {

// Checks that destroying works in two stages. engine.destroy() runs the hooks at once, makes Refs
// read null and hides the target from lookups, while the memory goes later, at step 9 of a frame.
// The tests attach actions to probes, run frames by hand and compare the journal, lookups and free
// counters on both sides of that gap. A plain reference to a destroyed object may therefore be
// used until the next frame runs, but not after it. Two tests loop over cases and build a new
// Journal and Engine for each, so that counts start from zero.
class DestructionTest : public EngineTest {};

TEST_F(DestructionTest, DestroyRunsHooksAtOnceAndRefsReadNull) {
    GameObject& root = object("Root");
    GameObject& child = object("Child", &root);
    Probe& a = probe(root, "A");
    probe(root, "B");
    Probe& c = probe(child);
    GameObject& asleep = object("Asleep", &root);
    asleep.set_active(false);
    probe(asleep);  // never awoken: gets no on_destroy
    frames(1);
    // Drops the awake, enable, start and update lines of the first frame, so the list below holds
    // just what destroy() causes.
    journal.clear();
    Ref<GameObject> root_ref = root;
    Ref<Probe> a_ref = a, c_ref = c;
    Ref<Transform> t_ref = child.transform();
    bool refs_live_in_on_destroy = false;
    // Samples the Refs from inside the hook: they must still read live there, and read null once
    // destroy() has returned.
    a.on["on_destroy"] = [&] { refs_live_in_on_destroy = bool(a_ref) && bool(c_ref); };

    engine.destroy(root);
    // Within one object the on_disable hooks of its behaviours come first, then their on_destroy
    // hooks, in the order they were added. The parent is finished before the child starts.
    EXPECT_EQ(take(), (Lines{"A.on_disable", "B.on_disable", "A.on_destroy", "B.on_destroy",
                             "Child.on_disable", "Child.on_destroy"}));
    EXPECT_TRUE(refs_live_in_on_destroy);
    EXPECT_FALSE(root_ref);
    EXPECT_FALSE(a_ref);
    EXPECT_FALSE(c_ref);
    EXPECT_FALSE(t_ref);
    EXPECT_TRUE(root_ref == nullptr);
    // Must come before frames(2): root is still allocated here, but the frame frees it and the
    // reference would dangle.
    engine.destroy(root);  // a second destroy does nothing
    frames(2);
    EXPECT_EQ(take(), Lines{});
}

// A hook that destroys what is already being destroyed must not run the
// hooks a second time.
TEST_F(DestructionTest, DestroyInDestroyHooksRunsEachHookOnce) {
    struct Case {
        const char* hook;
        bool whole_root;  // destroy the root instead of the own object
    };
    const Case cases[] = {
        {"on_destroy", false}, {"on_disable", false}, {"on_destroy", true}, {"on_disable", true}};
    for (const Case& c : cases) {
        Journal j;
        {
            // Declared after the journal so that it is torn down first, since teardown still runs
            // hooks that write to the journal.
            Engine e;
            GameObject& root = e.create_object("Root");
            GameObject& o = e.create_object("O", &root);
            Probe& p1 = o.add_component<Probe>(j, "P1");
            o.add_component<Probe>(j, "P2");
            root.add_component<Probe>(j, "R");
            // target is captured by value as a pointer chosen for this case. The hook destroys
            // that object again and then its own component, both already on their way out.
            p1.on[c.hook] = [&, target = c.whole_root ? &root : &o] {
                e.destroy(*target);
                e.destroy(p1);
            };
            e.frame(0.02);
            j.clear();
            e.destroy(c.whole_root ? root : o);
            e.frame(0.02);
            for (const char* line :
                 {"P1.on_disable", "P1.on_destroy", "P2.on_disable", "P2.on_destroy"})
                EXPECT_EQ(j.count(line), 1u) << line << " from " << c.hook;
            // R sits on the root, so it hears on_destroy only when the root is the target. The
            // check runs before the engine's teardown, which would destroy R too.
            EXPECT_EQ(j.count("R.on_destroy"), c.whole_root ? 1u : 0u) << c.hook;
        }
    }
}

// Destroyed inside a physics callback: no further hook or sequence runs, not
// even later in the same frame.
TEST_F(DestructionTest, DestroyedInPhysicsCallbackGetsNoMore) {
    struct Case {
        const char* what;
        bool whole_object;
    };
    for (const Case& c : {Case{"component", false}, Case{"object", true}}) {
        Journal j;
        // Lives outside the engine's block because a FreeCounter still alive at teardown
        // increments it through a reference.
        int freed = 0;
        {
            Engine e;
            auto ph = std::make_unique<FakePhysics>();
            // Taken before the move below, which hands ownership to the engine; the test keeps
            // steering the world through it.
            FakePhysics& physics = *ph;
            e.set_physics(std::move(ph));
            GameObject& zone = e.create_object("Zone");
            auto& trigger = zone.add_component<BoxCollider>();
            trigger.isTrigger = true;
            Probe& killer = zone.add_component<Probe>(j, "Killer");
            GameObject& victim = e.create_object("Victim");
            victim.add_component<FakeBody>();
            auto& hull = victim.add_component<BoxCollider>();
            Probe& v = victim.add_component<Probe>(j, "V");
            victim.add_component<FreeCounter>(freed);
            Ref<Probe> v_ref = v;
            e.frame(0.02);
            // One sequence waits for the next frame and the other for the end of the frame, so a
            // resume at either point after the destroy would add a line to the journal.
            v.start_sequence(scripted(j, "vseq", {next()}));
            v.start_sequence(scripted(j, "veof", {eof()}));
            bool null_at_once = false;
            killer.on["trigger_enter"] = [&] {
                if (c.whole_object)
                    e.destroy(victim);
                else
                    e.destroy(v);
                null_at_once = !v_ref;
            };
            physics.touch(trigger, hull);
            j.clear();
            e.frame(0.02);
            EXPECT_TRUE(null_at_once) << c.what;
            // V.fixed_update is there because it runs before the contact callbacks. After the
            // destroy there is no V.update, V.late_update, vseq.1 or veof.1.
            EXPECT_EQ(j.lines(), (Lines{"Killer.fixed_update", "V.fixed_update",
                                        "Killer.trigger_enter:Victim", "V.on_disable",
                                        "V.on_destroy", "Killer.update", "Killer.late_update"}))
                << c.what;
            // Needed for the component case, where the collider lives on and would keep
            // overlapping. With the whole object destroyed, the fake world's Refs already read
            // null and the pair is no longer reported.
            physics.separate_all();
            for (int i = 0; i < 5; ++i) e.frame(0.02);
            EXPECT_EQ(j.with_prefix("V"), (Lines{"V.fixed_update", "V.on_disable", "V.on_destroy"}))
                << c.what;
            // The exit reached the killer and the victim's memory is gone.
            EXPECT_EQ(j.count("Killer.trigger_exit:Victim"), 1u) << c.what;
            // Destroying just the probe leaves the object and its FreeCounter in place, hence 0.
            EXPECT_EQ(freed, c.whole_object ? 1 : 0) << c.what;
        }
    }
}

TEST_F(DestructionTest, FindingSkipsDestroyedObjects) {
    GameObject& root = object("Root");
    GameObject& canvas = object("Canvas");
    GameObject& menu = object("FinishMenu", &canvas);
    menu.set_tag("Menu");
    menu.add_component<Marker>();
    GameObject& spare = object("FinishMenu");
    spare.set_tag("Menu");
    spare.add_component<Marker>();
    GameObject& holder = object("Holder", &root);
    Marker& removed_alone = holder.add_component<Marker>();
    holder.add_component<OtherMarker>();

    // Both objects match by name and tag, and the one created first wins. Once it is destroyed,
    // the same lookups must move on to spare.
    ASSERT_EQ(engine.find("FinishMenu"), &menu);
    ASSERT_EQ(engine.find_with_tag("Menu"), &menu);
    engine.destroy(menu);
    engine.destroy(removed_alone);
    // Still allocated until step 9, but nothing finds them.
    EXPECT_EQ(engine.find("FinishMenu"), &spare);
    EXPECT_EQ(engine.find("Canvas/FinishMenu"), nullptr);
    EXPECT_EQ(engine.find_path("Canvas/FinishMenu"), nullptr);
    EXPECT_EQ(canvas.find("FinishMenu"), nullptr);
    EXPECT_EQ(engine.find_with_tag("Menu"), &spare);
    EXPECT_EQ(engine.find_all_with_tag("Menu"), std::vector<GameObject*>{&spare});
    EXPECT_EQ(engine.find_object_of_type<Marker>(), spare.get_component<Marker>());
    EXPECT_EQ(engine.find_objects_of_type<Marker>().size(), 1u);
    EXPECT_EQ(holder.get_component<Marker>(), nullptr);
    EXPECT_EQ(root.get_component_in_children<Marker>(), nullptr);
    EXPECT_EQ(canvas.get_component_in_children<Marker>(), nullptr);
    EXPECT_NE(root.get_component_in_children<OtherMarker>(), nullptr);
    // Root, Canvas, the spare FinishMenu and Holder; the destroyed menu is left out although it is
    // still allocated.
    EXPECT_EQ(engine.all_objects().size(), 4u);
    engine.destroy(canvas);
    EXPECT_EQ(engine.root_objects(), (std::vector<GameObject*>{&root, &spare}));
    frames(1);
    // Canvas and its menu are now freed, which leaves Root, Holder and spare.
    EXPECT_EQ(engine.object_count(), 3u);
    EXPECT_EQ(root.transform().child_count(), 1);
}

TEST_F(DestructionTest, WalkingChildrenSkipsDestroyedOnes) {
    GameObject& parent = object("Parent");
    GameObject& a = object("A", &parent);
    GameObject& b = object("B", &parent);
    GameObject& c = object("C", &parent);
    engine.destroy(b);
    // Still in memory until step 9, but no longer listed.
    Transform& t = parent.transform();
    EXPECT_EQ(t.child_count(), 2);
    EXPECT_EQ(t.child(0), &a.transform());
    // Indices close up over the destroyed child: C moves from 2 to 1, and index 2 is out of range
    // and gives null.
    EXPECT_EQ(t.child(1), &c.transform());
    EXPECT_EQ(t.child(2), nullptr);
    EXPECT_EQ(t.child(-1), nullptr);
    EXPECT_EQ(t.children(), (std::vector<Transform*>{&a.transform(), &c.transform()}));
    frames(1);
    // Freeing B must not lower the count a second time.
    EXPECT_EQ(t.child_count(), 2);
}

TEST_F(DestructionTest, MemoryIsFreedAtStepNine) {
    int freed = 0;
    GameObject& a = object("A");
    Probe& p = probe(a);
    GameObject& b = object("B");
    b.add_component<FreeCounter>(freed);
    GameObject& c = object("C");
    auto& alone = c.add_component<FreeCounter>(freed);
    // Starts at -1 so that a late_update action that did not run cannot pass for a count of 0.
    int freed_in_late_update = -1;
    p.on["update"] = [&] {
        // The action runs in each frame, so the guard limits the destroy to the second one; b and
        // alone are freed at its end.
        if (engine.frame_count() == 2) {
            engine.destroy(b);
            engine.destroy(alone);
        }
    };
    p.on["late_update"] = [&] {
        if (engine.frame_count() == 2) freed_in_late_update = freed;
    };
    frames(2);
    EXPECT_EQ(freed_in_late_update, 0);
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(c.components().size(), 1u);  // only the Transform is left
}

// Destroying between frames, or from a template copy being built, works too.
TEST_F(DestructionTest, DestroyInsideABatchRunsNoHooks) {
    engine.begin_batch();
    GameObject& o = object("O");
    probe(o);
    GameObject& kept = object("Kept");
    probe(kept);
    engine.destroy(o);
    engine.end_batch();
    frames(1);
    EXPECT_EQ(journal.with_prefix("O."), Lines{});
    // Shows that the batch did come alive, so the missing lines of O are due to its destruction.
    EXPECT_EQ(journal.count("Kept.start"), 1u);
}

TEST_F(DestructionTest, TransformCannotBeDestroyedAlone) {
    GameObject& o = object("O");
    // The call is refused with a log message, and the object keeps its Transform.
    engine.destroy(o.transform());
    EXPECT_FALSE(o.transform().destroyed());
    EXPECT_TRUE(engine.log().contains("cannot destroy the Transform of O"));
}

// Components added or enabled from the destroy hooks do not come alive.
TEST_F(DestructionTest, DestroyHooksCannotRevive) {
    GameObject& o = object("O");
    Probe& p = probe(o);
    Probe& other = probe(o, "Other");
    other.set_enabled(false);
    frames(1);
    journal.clear();
    SequenceHandle from_hook;
    // Tries three ways back to life while the object is going: enabling a sibling, starting a
    // sequence and adding a component. This probe was added before Other, so Other's on_destroy is
    // still to come.
    p.on["on_destroy"] = [&] {
        other.set_enabled(true);
        from_hook = p.start_sequence(scripted(journal, "late", {next()}));
        probe(o, "Added");
    };
    engine.destroy(o);
    frames(2);
    EXPECT_FALSE(from_hook.running());
    EXPECT_EQ(journal.with_prefix("Other"), Lines{"Other.on_destroy"});  // awoken while disabled
    EXPECT_EQ(journal.with_prefix("Added"), Lines{});
    EXPECT_EQ(journal.count("late.1"), 0u);
    EXPECT_EQ(engine.scheduler().live_count(), 0u);
}

// A sequence one behaviour starts on another in its on_destroy is stopped with it.
TEST_F(DestructionTest, SequenceStartedDuringDestroyIsStopped) {
    GameObject& o = object("O");
    // Last is added before First, so its own on_destroy has already run when First starts a
    // sequence on it. Stopping sequences behaviour by behaviour, right after each hook, would miss
    // this one.
    Probe& last = probe(o, "Last");
    Probe& first = probe(o, "First");
    frames(1);
    first.on["on_destroy"] = [&] { last.start_sequence(scripted(journal, "s", {next()})); };
    engine.destroy(o);
    // Checked before any frame runs: the sequence must be stopped inside destroy() itself.
    EXPECT_EQ(engine.scheduler().live_count(), 0u);
    frames(2);
    EXPECT_EQ(journal.count("s.1"), 0u);
}

// Objects whose on_destroy creates new objects during a scene unload do not
// carry them into the next scene.
TEST_F(DestructionTest, ObjectsCreatedWhileUnloadingDoNotSurvive) {
    engine.register_scene("a", [this](Engine& e) {
        Probe& p = e.create_object("Spawner").add_component<Probe>(journal, "Spawner");
        // Runs while scene a is being unloaded, so Orphan appears in the middle of the teardown.
        p.on["on_destroy"] = [&e] { e.create_object("Orphan"); };
    });
    engine.register_scene("b", [](Engine& e) { e.create_object("B"); });
    engine.load_scene("a");
    frames(1);
    engine.load_scene("b");
    frames(1);
    EXPECT_EQ(engine.find("Orphan"), nullptr);
    EXPECT_EQ(engine.all_objects().size(), 1u);
}

// Re-parenting under a destroyed object would leave a dangling parent.
TEST_F(DestructionTest, CannotReparentUnderADestroyedObject) {
    GameObject& gone = object("Gone");
    GameObject& o = object("O");
    engine.destroy(gone);
    o.transform().set_parent(&gone.transform());
    // The request is ignored and o stays a root object, so it is still listed after gone has been
    // freed.
    EXPECT_EQ(o.transform().parent(), nullptr);
    frames(1);
    EXPECT_EQ(engine.root_objects(), std::vector<GameObject*>{&o});
}

}  // namespace
}  // namespace hp::test
