// The autopilot waits for a walker in its way instead of driving into it, and
// drives on once the way is clear.

#include <gtest/gtest.h>

#include "app/lib/autopilot/autopilot.hpp"
#include "app/lib/autopilot/menu_walker.hpp"
#include "content/engine_setup.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/store/store_service.hpp"

namespace hp::autopilot {
namespace {

// Lets the autopilot plan its drive first and only then puts a walker on it, so the plan cannot
// already lead round the walker. The truck must stop short and stand still, and must park once the
// walker is gone.
TEST(AutopilotTraffic, WaitsForAWalkerInTheWayThenParks) {
    EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    auto engine = make_engine(setup);
    const std::string scene = register_scene_file(
        *engine, std::string(HP_TEST_DIR) + "/scenes/autopilot/reverse_bay.json");
    engine->load_scene(scene);
    // Lets the scene settle before the autopilot takes over.
    MenuWalker(*engine).settle(10);
    std::string why;
    auto pilot = Autopilot::take_over(*engine, why);
    ASSERT_TRUE(pilot) << why;

    // A walker standing on the planned drive, 12 m on.
    const auto& path = pilot->tracker().path();
    // Adds up the distances between path points and stops at the first point at least 12 m along,
    // or at the last point of a shorter path.
    std::size_t at = 0;
    for (double gone = 0; at + 1 < path.size() && gone < 12; ++at)
        gone += distance(path[at].pose, path[at + 1].pose);
    GameObject& walker = engine->create_object("Walker");
    walker.set_tag("People");
    walker.transform().set_position(
        {static_cast<float>(path[at].pose.x), 1, static_cast<float>(path[at].pose.z)});
    walker.add_component<CapsuleCollider>();
    walker.add_component<PedestrianAgent>();

    // Compares the truck's hull with a small box round the walker, seen from above; height plays
    // no part.
    auto hull_reaches_walker = [&] {
        const Box2 hull = pilot->level().model.hull(pilot->rear(), 0.3);
        const Vec3 w = walker.transform().position();
        return overlaps(hull, {w.x, w.z, 0, 0.3, 0.3});
    };
    for (int f = 0; f < 1000; ++f) {  // 20 s
        pilot->drive(0.02);
        engine->frame(0.02);
        // Checked in each frame, so a brief touch fails the test even if the truck ends up clear.
        ASSERT_FALSE(hull_reaches_walker()) << "at frame " << f;
    }
    EXPECT_FALSE(pilot->parked());
    EXPECT_LT(std::fabs(pilot->speed()), 0.05);  // waiting

    engine->destroy(walker);
    // At most 120 s of game time, so a truck that never drives on fails the check below instead of
    // hanging the test.
    for (int f = 0; f < 6000 && !pilot->parked(); ++f) {
        pilot->drive(0.02);
        engine->frame(0.02);
    }
    EXPECT_TRUE(pilot->parked());
}

}  // namespace
}  // namespace hp::autopilot
