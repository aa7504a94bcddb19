// Scene loads: deferral, the last request, reloads, what happens to the old objects.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine_fixture.hpp"

namespace hp::test {
namespace {

// Drives scene loads through the engine and checks when they take effect and which objects and
// hooks survive them. The fixture registers three scenes whose builders create a root and a child,
// each with a probe that writes its hook calls to the shared journal. A test requests a load by
// name, advances with frames() and then compares the active scene name, find() and the journal
// lines. Loads asked for between frames can act at once, while those asked for from a hook are
// held back until the next frame begins.
class SceneTest : public EngineTest {
  protected:
    SceneTest() {
        for (std::string name : {"menu", "level", "garage"})
            engine.register_scene(name, [this, name](Engine& e) {
                // The entry appears only when a builder runs, so a scene that was never built is
                // absent from the map rather than present with 0.
                ++builds[name];
                GameObject& root = e.create_object(name + "Root");
                root.add_component<Probe>(journal, name);
                GameObject& child = e.create_object(name + "Child", &root);
                child.add_component<Probe>(journal, name + "Child");
            });
    }
    std::map<std::string, int> builds;
};

TEST_F(SceneTest, LoadIsDeferredToStepOneOfTheNextFrame) {
    engine.load_scene("menu");
    EXPECT_TRUE(engine.scene_load_pending());
    EXPECT_EQ(engine.active_scene_name(), "");
    EXPECT_EQ(engine.find("menuRoot"), nullptr);
    frames(1);
    EXPECT_EQ(engine.active_scene_name(), "menu");
    EXPECT_FALSE(engine.scene_load_pending());
    // Awake and on_enable run as a pair for each object, root first. From start onwards each hook
    // visits both objects before the next hook begins.
    EXPECT_EQ(take(), (Lines{"menu.awake", "menu.on_enable", "menuChild.awake",
                             "menuChild.on_enable", "menu.start", "menuChild.start",
                             "menu.fixed_update", "menuChild.fixed_update", "menu.update",
                             "menuChild.update", "menu.late_update", "menuChild.late_update"}));

    // Requested during a frame: the current frame finishes in the old scene.
    Probe& menu = *engine.find("menuRoot")->get_component<Probe>();
    menu.on["update"] = [&] { engine.load_scene("level"); };
    frames(1);
    EXPECT_EQ(engine.active_scene_name(), "menu");
    EXPECT_EQ(take(), (Lines{"menu.fixed_update", "menuChild.fixed_update", "menu.update",
                             "menuChild.update", "menu.late_update", "menuChild.late_update"}));
    frames(1);
    EXPECT_EQ(engine.active_scene_name(), "level");
    Lines got = take();
    // The slice takes nine lines, four of teardown and five of setup, so got must hold at least
    // that many. It shows that the old scene is fully torn down before the first awake of the new
    // one.
    Lines first_five(got.begin(), got.begin() + 9);
    EXPECT_EQ(first_five, (Lines{"menu.on_disable", "menu.on_destroy", "menuChild.on_disable",
                                 "menuChild.on_destroy", "level.awake", "level.on_enable",
                                 "levelChild.awake", "levelChild.on_enable", "level.start"}));
}

TEST_F(SceneTest, LastRequestWins) {
    engine.load_scene("menu");
    engine.load_scene("garage");
    engine.load_scene("level");
    frames(1);
    EXPECT_EQ(engine.active_scene_name(), "level");
    // Comparing the whole map also proves that the menu and garage builders never ran, since
    // either would have added its own key.
    EXPECT_EQ(builds, (std::map<std::string, int>{{"level", 1}}));
}

TEST_F(SceneTest, ReloadByNameReplacesTheObjects) {
    engine.load_scene("level");
    frames(1);
    GameObject* old_root = engine.find("levelRoot");
    // The Refs are taken before the reload because old_root must not be used once its object is
    // destroyed, whereas a Ref then reads null.
    Ref<GameObject> old_ref = *old_root;
    Ref<Probe> old_probe = old_root->get_component<Probe>();
    Ref<Transform> old_child = engine.find("levelRoot/levelChild")->transform();
    journal.clear();
    engine.load_scene(engine.active_scene_name());
    frames(1);
    EXPECT_EQ(builds["level"], 2);
    EXPECT_FALSE(old_ref);
    EXPECT_FALSE(old_probe);
    EXPECT_FALSE(old_child);
    EXPECT_TRUE(engine.find("levelRoot/levelChild"));
    // One root and one child: the old pair is no longer listed beside the new one.
    EXPECT_EQ(engine.all_objects().size(), 2u);
    EXPECT_EQ(journal.count("level.on_destroy"), 1u);
    EXPECT_EQ(journal.count("level.start"), 1u);
}

// A load requested while a scene loads (from an awake) waits for the next frame.
TEST_F(SceneTest, LoadRequestedDuringALoadWaitsAFrame) {
    engine.register_scene("bounce", [this](Engine& e) {
        Probe& p = e.create_object("Bounce").add_component<Probe>(journal, "bounce");
        // Set after add_component has returned, this hook still fires, because the awakes of a
        // scene being built run only after its builder returns.
        p.on["awake"] = [&e] { e.load_scene("menu"); };
    });
    engine.load_scene("bounce");
    frames(1);
    EXPECT_EQ(engine.active_scene_name(), "bounce");
    // The frame that loaded bounce also ran its update, so the pending load of menu did not cut
    // that frame short.
    EXPECT_EQ(journal.count("bounce.update"), 1u);
    frames(1);
    EXPECT_EQ(engine.active_scene_name(), "menu");
}

// Loading at once from inside a frame would free what the frame loop holds.
TEST_F(SceneTest, ImmediateLoadFromAHookIsDeferred) {
    // Between frames the load completes inside the call, so the next line can find menuRoot
    // without running a frame.
    engine.load_scene_now("menu");
    Probe& menu = *engine.find("menuRoot")->get_component<Probe>();
    menu.on["update"] = [&] { engine.load_scene_now("garage"); };
    frames(1);
    EXPECT_EQ(engine.active_scene_name(), "menu");
    // The root asks for the load in its own update, which comes before the child's. The child's
    // update still running shows that the old scene stayed whole.
    EXPECT_EQ(journal.count("menuChild.update"), 1u);
    EXPECT_TRUE(
        engine.log().contains("scene load during a frame deferred to the next frame: garage"));
    frames(1);
    EXPECT_EQ(engine.active_scene_name(), "garage");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
    engine.load_scene("menu");
    frames(1);
    engine.load_scene("nowhere");
    frames(1);
    // The name has to be looked up before anything is unloaded, or menu would be lost to a request
    // that cannot be met.
    EXPECT_EQ(engine.active_scene_name(), "menu");
    EXPECT_TRUE(engine.find("menuRoot"));
    EXPECT_TRUE(engine.log().contains("scene not found: nowhere"));
    EXPECT_FALSE(engine.has_scene("nowhere"));
    EXPECT_TRUE(engine.has_scene("garage"));
}

// A builder that throws leaves an empty scene and no hooks of half-built objects.
TEST_F(SceneTest, FailedBuildLeavesAnEmptyScene) {
    engine.register_scene("broken", [this](Engine& e) {
        e.create_object("Half").add_component<Probe>(journal, "half");
        // Thrown once Half and its probe exist, so the engine has something half-built to discard.
        throw std::runtime_error("bad scene file");
    });
    engine.load_scene_now("menu");
    EXPECT_THROW(engine.load_scene_now("broken"), std::runtime_error);
    // The old scene was already unloaded when the builder threw, and it is not brought back.
    EXPECT_EQ(engine.find("menuRoot"), nullptr);
    EXPECT_EQ(engine.find("Half"), nullptr);
    // Two frames would give a leftover awake, start or update of Half the chance to reach the
    // journal.
    frames(2);
    EXPECT_EQ(journal.with_prefix("half"), Lines{});
    EXPECT_EQ(engine.object_count(), 0u);
    // The engine still works afterwards.
    engine.load_scene("garage");
    frames(1);
    EXPECT_EQ(journal.count("garage.start"), 1u);
}

// A load asked for while a scene is being built or unloaded waits for the next
// step 1: loading at once would free the objects the load is still walking.
TEST_F(SceneTest, LoadFromInsideALoadWaitsForTheNextStepOne) {
    struct Case {
        const char* what;
        const char* hook;  // the hook of "trap"'s child that asks for the load
        bool from_frame;   // trap loaded by a frame's step 1, else between frames
    };
    for (const Case c :
         {Case{"awake between frames", "awake", false},
          Case{"on_enable at step 1", "on_enable", true}, Case{"awake at step 1", "awake", true}}) {
        engine.register_scene("trap", [this, c](Engine& e) {
            GameObject& root = e.create_object("trapRoot");
            root.add_component<Probe>(journal, "trap");
            GameObject& child = e.create_object("trapChild", &root);
            child.add_component<Probe>(journal, "trapChild").on[c.hook] = [&e] {
                e.load_scene_now("garage");
            };
            // Created after the child that asks for the load, so its on_enable line shows that the
            // load went on to its last object.
            e.create_object("trapTail", &root).add_component<Probe>(journal, "trapTail");
        });
        journal.clear();
        if (c.from_frame) {
            engine.load_scene("trap");
            frames(1);
        } else {
            engine.load_scene_now("trap");
        }
        EXPECT_EQ(engine.active_scene_name(), "trap") << c.what;
        EXPECT_EQ(journal.count("trapTail.on_enable"), 1u) << c.what;
        // The same message is expected when trap is loaded by a frame's step 1: a load in progress
        // is reported ahead of the running frame.
        EXPECT_TRUE(engine.log().contains(
            "scene load during a scene load deferred to the next frame: garage"))
            << c.what;
        frames(1);
        EXPECT_EQ(engine.active_scene_name(), "garage") << c.what;
        EXPECT_EQ(engine.find("trapRoot"), nullptr) << c.what;
    }
}

TEST_F(SceneTest, LoadFromADestroyHookDuringAnUnloadWaits) {
    engine.load_scene_now("menu");
    Probe& child = *engine.find("menuChild")->get_component<Probe>();
    // Fires while the load of level is unloading menu. Level must still be built, with garage left
    // pending behind it.
    child.on["on_destroy"] = [&] { engine.load_scene_now("garage"); };
    engine.load_scene_now("level");
    EXPECT_EQ(engine.active_scene_name(), "level");
    EXPECT_TRUE(engine.find("levelRoot"));
    EXPECT_TRUE(engine.scene_load_pending());
    frames(1);
    EXPECT_EQ(engine.active_scene_name(), "garage");
}

// A hook that throws leaves the engine between frames, so loads work at once again.
TEST_F(SceneTest, AHookThatThrowsLeavesTheFrameConsistent) {
    for (const char* hook : {"update", "fixed_update", "start", "late_update"}) {
        // Loading menu afresh in each pass gives a probe whose start has not run yet, which the
        // "start" case depends on.
        engine.load_scene_now("menu");
        Probe& menu = *engine.find("menuRoot")->get_component<Probe>();
        menu.on[hook] = [] { throw std::runtime_error("hook failed"); };
        EXPECT_THROW(frames(1), std::runtime_error) << hook;
        EXPECT_EQ(engine.phase(), FramePhase::Between) << hook;
        // Matters for the fixed_update case, where the exception leaves from within a fixed step.
        EXPECT_FALSE(engine.in_fixed_step()) << hook;
        menu.on.erase(hook);
        engine.load_scene_now("garage");
        EXPECT_EQ(engine.active_scene_name(), "garage") << hook;
        engine.load_scene_now("menu");
    }
}

TEST_F(SceneTest, BehavioursAfterAThrowingStartStillStart) {
    engine.load_scene_now("menu");
    engine.find("menuRoot")->get_component<Probe>()->on["start"] = [] {
        throw std::runtime_error("start failed");
    };
    // The root starts before the child, so the exception ends the frame before menuChild.start is
    // reached.
    EXPECT_THROW(frames(1), std::runtime_error);
    journal.clear();
    frames(1);
    EXPECT_EQ(journal.count("menuChild.start"), 1u);
    // The throwing hook is still installed, so a second attempt at the root's start would make the
    // frame above throw again. A start that threw counts as done.
    EXPECT_EQ(journal.count("menu.start"), 0u);
}

}  // namespace
}  // namespace hp::test
