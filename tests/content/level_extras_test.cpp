// What every level adds beside the parking: the markers for tools (`parket` on the place
// the judge tints, `kaldir` on each obstacle a bump moves), the map inset over the level's
// own ground, and the time trials' countdown in place of the judge's clock.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/engine_setup.hpp"
#include "level/kaldir.hpp"
#include "level/parket.hpp"
#include "level/parking_manager.hpp"
#include "level/time_down.hpp"
#include "menus/ai_markers.hpp"
#include "menus/scene_data.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/population/traffic_route.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "traffic/standard_semaphore_system.hpp"
#include "traffic/t_semaphore_system.hpp"
#include "traffic/together_arrow_semaphore_system.hpp"

namespace hp {
namespace {

constexpr int kLevels = 30;

std::unique_ptr<Engine> game() {
    EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    return make_engine(setup);
}

GameObject& shown_level() {
    const Transform* t = &ParkingManager::instance->game_object().transform();
    while (t->parent() && t->parent()->game_object().name() != "Levels") t = t->parent();
    return t->game_object();
}

// Whether the map camera, looking straight down, shows the ground point p.
bool on_map(const Camera& map, Vec3 p) {
    const Vec3 at = map.game_object().transform().position();
    const float half_h = at.y * std::tan(map.fieldOfView * 3.14159265f / 360);
    const float aspect = (map.rect.width * 1280) / (map.rect.height * 720);
    return std::fabs(p.x - at.x) <= half_h * aspect && std::fabs(p.z - at.z) <= half_h;
}

TEST(LevelExtras, MarkersMapAndClockAgreeWithTheLevel) {
    auto e = game();
    int trials = 0;
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        save_store(*e).set_int(keys::kTruckLevelID, level);
        e->load_scene("Level");
        e->frame(0.02);
        ASSERT_TRUE(ParkingManager::instance);
        const ParkingManager& judge = *ParkingManager::instance;
        GameObject& root = shown_level();

        // One place marker, on the object whose renderer the judge tints.
        const auto places = root.get_components_in_children<parket>(true);
        ASSERT_EQ(places.size(), 1u);
        ASSERT_TRUE(judge.ParkRenderer);
        EXPECT_EQ(&places.front()->game_object(), &judge.ParkRenderer->game_object());

        // `kaldir` exactly on the obstacles that a bump moves (a body of their own).
        GameObject* obstacles = e->find_path("Levels/" + root.name() + "/Obstacles");
        ASSERT_NE(obstacles, nullptr);
        for (Transform* child : obstacles->transform().children()) {
            GameObject& o = child->game_object();
            const RigidBody* body = o.get_component<RigidBody>();
            EXPECT_EQ(o.get_component<kaldir>() != nullptr, body && !body->isKinematic) << o.path();
        }

        // The map starts hidden and shows the level's spawn points and its place.
        GameObject* map = e->find_path("Levels/" + root.name() + "/Shell/Views/Map");
        ASSERT_NE(map, nullptr);
        EXPECT_FALSE(map->active_self());
        const Camera* camera = map->get_component<Camera>();
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(camera->is_inset());
        GameObject* spawns = e->find_path("Levels/" + root.name() + "/Spawns");
        ASSERT_NE(spawns, nullptr);
        for (Transform* s : spawns->transform().children())
            EXPECT_TRUE(on_map(*camera, s->position())) << s->game_object().path();
        if (judge.ParkRenderer->game_object().active_in_hierarchy()) {
            EXPECT_TRUE(on_map(*camera, judge.ParkRenderer->game_object().transform().position()));
        }

        // A time trial: the countdown runs, the judge's clock does not, and the stopwatch
        // readings stay; elsewhere the countdown is off and kapat hides the readings.
        const TimeDown* countdown = judge.game_object().get_component<TimeDown>();
        ASSERT_NE(countdown, nullptr);
        GameObject* watch = e->find_path("Levels/" + root.name() + "/Shell/Canvas/Stopwatch");
        ASSERT_NE(watch, nullptr);
        const bool trial = countdown->enabled();
        trials += trial;
        EXPECT_EQ(watch->active_self(), trial);
        if (trial) {
            EXPECT_FALSE(judge.timeLimit);
        }
    }
    EXPECT_EQ(trials, 3);
}

// The junctions' markers say what the junction is: the kind named by LightManager is the
// signal controller's, each road strip's MeshSize names its own mesh, the AIWaypoint
// children of a route stand at its points, and each way in has a brake zone (a trigger).
TEST(LevelExtras, JunctionMarkersDescribeTheirJunction) {
    auto e = game();
    int junctions = 0;
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        save_store(*e).set_int(keys::kTruckLevelID, level);
        e->load_scene("Level");
        e->frame(0.02);
        GameObject& root = shown_level();
        for (const LightManager* kind : root.get_components_in_children<LightManager>(true)) {
            ++junctions;
            const GameObject& city = kind->game_object();
            EXPECT_EQ(kind->TCrossroad, city.get_component<TSemaphoreSystem>() != nullptr);
            // The arrows-together controller is a standard one with more: not a standard junction.
            const auto* standard = city.get_component<StandardSemaphoreSystem>();
            EXPECT_EQ(kind->standardCrossroad,
                      standard && !dynamic_cast<const TogetherArrowSemaphoreSystem*>(standard));
            EXPECT_NE(city.get_component<FXBlock>(), nullptr);
            for (const MeshSize* m : city.get_components_in_children<MeshSize>(true)) {
                ASSERT_TRUE(m->meshFilter) << m->game_object().path();
                EXPECT_EQ(&m->meshFilter->game_object(), &m->game_object());
            }
            for (const TrafficRoute* r : city.get_components_in_children<TrafficRoute>(true)) {
                const auto points = r->game_object().get_components_in_children<AIWaypoint>(true);
                ASSERT_EQ(points.size(), r->points.size()) << r->game_object().path();
                for (std::size_t i = 0; i < points.size(); ++i) {
                    const Vec3 d =
                        points[i]->game_object().transform().local_position() - r->points[i];
                    EXPECT_LT(d.length(), 1e-3f) << r->game_object().path() << " point " << i;
                }
            }
            const auto zones = city.get_components_in_children<AIBrakeZone>(true);
            EXPECT_GE(zones.size(), 1u);
            for (const AIBrakeZone* z : zones) {
                const Collider* c = z->game_object().get_component<Collider>();
                ASSERT_NE(c, nullptr);
                EXPECT_TRUE(c->isTrigger);
            }
        }
    }
    EXPECT_GE(junctions, 4);
}

}  // namespace
}  // namespace hp
