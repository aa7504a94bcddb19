/*
 * Base for tests that drive a real engine frame by frame. A test creates objects or a whole judged
 * level, advances time in fixed steps, and then reads the results from components, the store or
 * the played sounds. The engine owns all objects and components, so the references and pointers
 * handed out here last only as long as those objects do. Creating something does not run a frame;
 * the test has to do that itself before expecting any start or update to have happened.
 */
#pragma once

// Helpers for the level tests: an engine with every type registered and a
// memory store, a judge with its panels and labels built in code as a scene
// load builds them, and access to registered (also private) fields.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/register_types.hpp"
#include "level/parking_manager.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/statics.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"

namespace hp::test {

// Frames of a quarter second: game time stays exact in binary.
inline constexpr double kDt = 0.25;

class LevelTest : public ::testing::Test {
  protected:
    // Each test gets its own engine member, but the type registry and the statics live outside it,
    // so they are set up here before the test body creates any component.
    LevelTest() {
        register_all_types();
        reset_statics();
    }

    Engine engine;

    SaveStore& store() { return save_store(engine); }
    void frames(int n, double dt = kDt) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // Adding 0.5 rounds to the nearest frame count, so a quotient that falls just under a whole
    // number does not lose a frame. With the default step, 65.25 seconds are 261 frames.
    void seconds(double s, double dt = kDt) { frames(static_cast<int>(s / dt + 0.5), dt); }

    GameObject& object(std::string name, GameObject* parent = nullptr, bool active = true) {
        GameObject& o = engine.create_object(std::move(name), parent);
        // The object is created active and then switched off. Outside a batch these are two
        // separate steps, which is one reason build_level wraps its work in a batch.
        if (!active) o.set_active(false);
        return o;
    }
    Text& label(std::string name, GameObject* parent = nullptr) {
        return object(std::move(name), parent).add_component<Text>();
    }
    std::shared_ptr<AudioClip> clip(std::string_view name) {
        return engine.service<Assets>().get<AudioClip>(name);
    }

    // A registered field as JSON, for private run-time state.
    json field(const Component& c, std::string_view name) {
        const TypeInfo* t = type_registry().type_of(c);
        // A wrong name or an unregistered type fails the test but does not crash it: the lookup is
        // guarded and the caller gets a null JSON value back.
        EXPECT_NE(t, nullptr);
        const FieldInfo* f = t ? t->field(name) : nullptr;
        EXPECT_NE(f, nullptr) << name;
        if (!f) return {};
        SceneContext ctx(engine);
        return f->get(c, ctx);
    }
    // Returns void because ASSERT_NE leaves the function by a plain return. After such a failure
    // the field is unchanged and the calling test carries on.
    void set_field(Component& c, std::string_view name, const json& value) {
        const FieldInfo* f = type_registry().type_of(c)->field(name);
        ASSERT_NE(f, nullptr) << name;
        SceneContext ctx(engine);
        f->set(c, value, ctx);
    }

    // The judge of a level with its panels, labels, marker and jingles.
    struct Level {
        // Plain pointers into the engine's objects, null until build_level fills them. They dangle
        // once a test destroys the object or loads another scene.
        ParkingManager* judge = nullptr;
        GameObject* finishMenu = nullptr;
        GameObject* failedMenu = nullptr;
        GameObject* timerCount = nullptr;
        GameObject* controller = nullptr;
        GameObject* star1 = nullptr;
        GameObject* star2 = nullptr;
        GameObject* star3 = nullptr;
        Text* digits = nullptr;
        Text* score = nullptr;
        Text* clock = nullptr;
        Text* best = nullptr;
        Text* current = nullptr;
        MeshRenderer* marker = nullptr;
    };

    // Builds everything in one batch and sets the judge's fields before the batch ends, so the
    // judge does not begin with half of its references missing. No frame has run on return.
    Level build_level(bool timeLimit = false) {
        Level l;
        engine.begin_batch();
        GameObject& manager = object("Manager");
        manager.set_tag("Manager");
        GameObject& canvas = object("Canvas");
        l.finishMenu = &object("FinishMenu", &canvas, false);
        l.failedMenu = &object("FailedMenu", &canvas, false);
        l.timerCount = &object("TimerCount", &canvas, false);
        l.controller = &object("Controller");
        // The stars sit under the finish menu and are switched off themselves, so showing the menu
        // alone does not show a star.
        l.star1 = &object("Star1", l.finishMenu, false);
        l.star2 = &object("Star2", l.finishMenu, false);
        l.star3 = &object("Star3", l.finishMenu, false);
        l.digits = &label("Digits", l.timerCount);
        l.score = &label("Score", l.finishMenu);
        // A recognisable leftover text, so a test can tell whether the judge has rewritten the
        // score.
        l.score->text = "old";
        l.best = &label("BestTime", l.finishMenu);
        l.current = &label("CurrentTime", l.finishMenu);
        l.clock = &label("Clock", &canvas);
        l.marker = &object("Marker").add_component<MeshRenderer>();
        l.marker->set_materials({engine.service<Assets>().get<Material>("ParkMarker")});

        ParkingManager& j = manager.add_component<ParkingManager>();
        j.FinishMenu = l.finishMenu;
        j.FailedMenu = l.failedMenu;
        j.TimerCountMen = l.timerCount;
        j.Controller = l.controller;
        j.star1 = l.star1;
        j.star2 = l.star2;
        j.star3 = l.star3;
        j.CountDownText = l.digits;
        j.FinishScoreText = l.score;
        j._text = l.clock;
        j.bestTime = l.best;
        j.currentTime = l.current;
        j.ParkRenderer = l.marker;
        j.clipSucces = clip("success");
        j.clipLost = clip("lost");
        // Four different values, so the score a test reads tells which of them was used.
        j.CollisionScore0 = 300;
        j.CollisionScore1 = 200;
        j.CollisionScore2 = 100;
        j.CollisionScore3 = 50;
        j.timeLimit = timeLimit;
        l.judge = &j;
        engine.end_batch();
        return l;
    }

    // Sets all six contact flags alike: true puts the vehicle fully in place, false takes it out.
    // To test a partly parked vehicle, clear single flags after this call.
    static void park(ParkingManager& j, bool in_place = true) {
        j.t0 = j.t1 = j.t2 = j.t3 = j.tFront = j.tBack = in_place;
    }

    // The clips started on the judge's own jingle emitter.
    std::vector<std::string> jingles(const ParkingManager& j) {
        // Collects clips source by source, so with several AudioSource components on the judge's
        // object the list is grouped by source and is not in the order of time.
        std::vector<std::string> out;
        for (auto* source : j.game_object().get_components<AudioSource>())
            for (const auto& p : source->played()) out.push_back(p.clip);
        return out;
    }
};

}  // namespace hp::test
