// The spawn point that `run --spawn K` chooses, and what the run reads of a
// level's truck spawner from its files before anything is built: the counts
// must be those the built level holds, the hulls those the autopilot reads.

#include <gtest/gtest.h>

#include <cmath>

#include "app/lib/autopilot/level_geometry.hpp"
#include "app/lib/autopilot/menu_walker.hpp"
#include "app/lib/cli/level_count.hpp"
#include "app/lib/cli/level_spawns.hpp"
#include "content/content_index.hpp"
#include "content/engine_setup.hpp"
#include "garage/spawn_choice.hpp"
#include "garage/vehicle_loader.hpp"
#include "level/parking_manager.hpp"
#include "platform/engine/log.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::cli {
namespace {

std::unique_ptr<Engine> engine_on(const std::string& content) {
    EngineSetup setup;
    setup.content_dir = content;
    setup.scripted = true;
    return make_engine(setup);
}

bool logged(Engine& e, std::string_view part) {
    for (const auto& line : e.log().lines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// The garage's test level: spawn points S0 (10, 0), S1 (-10, 20), S2 (30, -30).
TEST(SpawnChoice, ChosenPointWinsWithinTheList) {
    struct Case {
        std::optional<std::size_t> chosen;
        std::uint64_t seed;
        double x, z;
        bool says_past_end;
    };
    // Seeds 1, 2 and 7 draw S1, S2 and S0 when nothing is chosen.
    const Case cases[] = {
        {0, 1, 10, 0, false},
        {0, 2, 10, 0, false},
        {2, 1, 30, -30, false},
        {1, 7, -10, 20, false},
        {std::nullopt, 2, 30, -30, false},
        {3, 7, 10, 0, true},  // past the end: the draw's S0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chosen " + (c.chosen ? std::to_string(*c.chosen) : std::string("none")) +
                     ", seed " + std::to_string(c.seed));
        auto e = engine_on(HP_CONTENT_DIR);
        e->service<SpawnChoice>().index = c.chosen;
        e->random().set_seed(c.seed);
        e->load_scene(
            register_scene_file(*e, std::string(HP_TEST_DIR) + "/scenes/garage/level.json"));
        e->frame(0);
        GameObject* truck = e->find_with_tag("Player");
        ASSERT_NE(truck, nullptr);
        EXPECT_NEAR(truck->transform().position().x, c.x, 0.05);
        EXPECT_NEAR(truck->transform().position().z, c.z, 0.05);
        EXPECT_EQ(logged(*e, "spawn point 3 was chosen, but Spawner has 3; a random one is taken"),
                  c.says_past_end);
    }
}

TEST(LevelSpawns, ReadsTheSpawnerOfASceneWithoutLevels) {
    auto e = engine_on(HP_CONTENT_DIR);
    const auto doc = checked_scene(e->service<PrefabLibrary>(),
                                   std::string(HP_TEST_DIR) + "/scenes/garage/level.json");
    const auto spawner = level_spawner(*doc, 0);
    ASSERT_TRUE(spawner);
    EXPECT_EQ(spawner->spawn_points, 3u);
    EXPECT_EQ(spawner->trucks,
              (std::vector<std::string>{"trucks/truck0", "trucks/truck1", "trucks/truck2"}));
    // A level scene whose truck stands in it has no spawner to set.
    const auto fixed = checked_scene(e->service<PrefabLibrary>(),
                                     std::string(HP_TEST_DIR) + "/scenes/autopilot/nose_in.json");
    EXPECT_FALSE(level_spawner(*fixed, 0));
}

// Every shipped level: the files' count of spawn points and trucks is the
// built spawner's, and each truck's hull length is the one the autopilot reads
// from the truck standing in the level; the shortest and longest follow.
TEST(LevelSpawns, TheShippedLevelsReadAsTheyAreBuilt) {
    auto e = engine_on(HP_CONTENT_DIR);
    PrefabLibrary& library = e->service<PrefabLibrary>();
    const auto name = content_level_scene(library, HP_CONTENT_DIR);
    ASSERT_TRUE(name);
    std::shared_ptr<const SceneDoc> doc;
    for (const ContentScene& s : index_content(HP_CONTENT_DIR).scenes)
        if (s.name == *name) doc = checked_scene(library, s.file);
    ASSERT_TRUE(doc);
    const auto levels = level_count(*doc);
    ASSERT_TRUE(levels);
    for (long long level = 0; level < static_cast<long long>(*levels); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto spawner = level_spawner(*doc, level);
        ASSERT_TRUE(spawner);
        save_store(*e).set_int(keys::kTruckLevelID, static_cast<int>(level));
        e->load_scene(*name);
        e->frame(0);
        const VehicleLoader* built = nullptr;
        for (VehicleLoader* v : e->find_objects_of_type<VehicleLoader>())
            if (v->game_object().active_in_hierarchy() && v->game_object().name() == kTruckSpawner)
                built = v;
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(spawner->spawn_points, built->Spawnyerler.size());
        ASSERT_EQ(spawner->trucks.size(), built->Vehicle.size());
        for (std::size_t t = 0; t < built->Vehicle.size(); ++t)
            EXPECT_EQ(spawner->trucks[t], built->Vehicle[t].name) << "truck " << t;
    }
    EXPECT_FALSE(level_spawner(*doc, static_cast<long long>(*levels)));

    const auto spawner = level_spawner(*doc, 0);
    std::vector<double> read;
    for (std::size_t t = 0; t < spawner->trucks.size(); ++t) {
        SCOPED_TRACE("truck " + std::to_string(t));
        const auto length = hull_length(library, spawner->trucks[t], spawner->from_dir);
        ASSERT_TRUE(length);
        save_store(*e).set_int(keys::kTruckLevelID, 0);
        save_store(*e).set_int(keys::kTruckID, static_cast<int>(t));
        e->load_scene(*name);
        autopilot::MenuWalker(*e).settle(10);
        std::string problem;
        const auto geometry = autopilot::read_level(*e, problem);
        ASSERT_TRUE(geometry) << problem;
        EXPECT_NEAR(*length, 2 * geometry->model.half_length, 1e-4);
        read.push_back(*length);
    }
    const auto ends = truck_ends(library, *spawner);
    ASSERT_TRUE(ends);
    const auto lo = std::min_element(read.begin(), read.end());
    const auto hi = std::max_element(read.begin(), read.end());
    EXPECT_EQ(ends->shortest, lo - read.begin());
    EXPECT_EQ(ends->longest, hi - read.begin());
    EXPECT_DOUBLE_EQ(ends->shortest_length, *lo);
    EXPECT_DOUBLE_EQ(ends->longest_length, *hi);
}

}  // namespace
}  // namespace hp::cli
