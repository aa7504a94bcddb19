// Spawn points: queued requests, one new walker per request once the point is
// clear, and what a copy is given; walk paths telling their spawn points
// their lanes.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/reflect/prefab.hpp"
#include "population_fixture.hpp"

namespace hp::test {
namespace {

class SpawnTest : public PopulationTest {
  protected:
    WalkPath* path = nullptr;
    SpawnPoint* spawn = nullptr;  // of lane 1, at its first point

    void make(bool with_template = true) {
        build([&] {
            path = &walk_path("Walk", {{{0, 0, 0}, {0, 0, 20}}, {{5, 0, 20}, {5, 0, 0}}});
            GameObject& s0 = object("Spawn0", {0, 0, 0}, &path->game_object());
            GameObject& s1 = object("Spawn1", {5, 0, 20}, &path->game_object());
            path->spawnPoints = {&s0.add_component<SpawnPoint>(), &s1.add_component<SpawnPoint>()};
            spawn = path->spawnPoints[1].get();
        });
        if (with_template) {
            auto& library = engine.service<PrefabLibrary>();
            library.search_dirs.push_back(HP_CONTENT_DIR);  // the layer names
            spawn->pedestrianPrefab = {library.load("walker", HP_TEST_DIR "/scenes/crowd"),
                                       "walker"};
        }
    }
    std::vector<PedestrianAgent*> spawned() const {
        std::vector<PedestrianAgent*> out;
        for (Transform* t : spawn->transform().children())
            if (auto* a = t->game_object().get_component<PedestrianAgent>()) out.push_back(a);
        return out;
    }
};

TEST_F(SpawnTest, AWalkPathTellsItsSpawnPointsTheirLanes) {
    WalkPath* other = nullptr;
    SpawnPoint* own = nullptr;
    build([&] {
        other = &walk_path("Other", {{{0, 0, 0}, {1, 0, 0}}});
        own = &object("Own").add_component<SpawnPoint>();
        own->walkPath = other;
        own->lane = 4;
    });
    make();
    EXPECT_EQ(path->spawnPoints[0]->walkPath.get(), path);
    EXPECT_EQ(path->spawnPoints[0]->lane, 0);
    EXPECT_EQ(spawn->walkPath.get(), path);
    EXPECT_EQ(spawn->lane, 1);
    EXPECT_EQ(path->spawn_point(1), spawn);
    EXPECT_EQ(path->spawn_point(2), nullptr);
    EXPECT_EQ(path->spawn_point(-1), nullptr);
    // A spawn point given its path in the scene keeps it, even when listed elsewhere.
    Engine& e = engine;
    e.begin_batch();
    WalkPath& third = e.create_object("Third").add_component<WalkPath>();
    third.spawnPoints = {own};
    e.end_batch();
    EXPECT_EQ(own->walkPath.get(), other);
    EXPECT_EQ(own->lane, 4);
}

TEST_F(SpawnTest, EachRequestBecomesOneWalkerOnceThePointIsClear) {
    make();
    for (int i = 0; i < 3; ++i) spawn->AddRequest({});
    EXPECT_EQ(spawn->pendingRequests.size(), 3u);
    frames(1);
    ASSERT_EQ(spawned().size(), 1u);
    EXPECT_EQ(spawn->pendingRequests.size(), 2u);
    // The new walker stands on the point: the next one waits until it has
    // walked 1.5 m away (about 1.1 s at 1.4 m/s).
    seconds(1);
    EXPECT_EQ(spawned().size(), 1u);
    seconds(0.2);
    EXPECT_EQ(spawned().size(), 2u);
    seconds(1.2);
    EXPECT_EQ(spawned().size(), 3u);
    EXPECT_TRUE(spawn->pendingRequests.empty());
    EXPECT_EQ(spawn->spawnedCount, 3);
    seconds(2);
    EXPECT_EQ(spawned().size(), 3u);

    // Each copy is named by the count and walks lane 1 from the spawn point.
    PedestrianAgent& first = *spawned().front();
    EXPECT_EQ(first.game_object().name(), "Walker1");
    EXPECT_EQ(first.game_object().path(), "Walk/Spawn1/Walker1");
    ASSERT_TRUE(first.movePath);
    EXPECT_EQ(first.movePath->walkPath.get(), path);
    EXPECT_EQ(first.movePath->lane, 1);
    EXPECT_EQ(first.lane, 1);
    const Vec3 at = first.transform().position();
    EXPECT_NEAR(at.x, 5, 1e-4);
    EXPECT_NEAR(at.z, 20 - 1.4 * (4.4 + kDt), 0.05);
    EXPECT_LT(first.transform().forward().z, -0.99f);
}

// Only a walker of the spawn point's own path that still walks keeps it busy.
TEST_F(SpawnTest, WhoKeepsTheSpawnPointBusy) {
    struct Case {
        const char* name;
        bool same_path;
        bool walking;
        bool blocks;
    };
    const Case cases[] = {
        {"a walker of the path", true, true, true},
        {"a knocked-down walker of the path", true, false, false},
        {"a walker of another path", false, true, false},
    };
    for (const Case& c : cases) {
        PopulationScene fx;
        WalkPath *p = nullptr, *other = nullptr;
        SpawnPoint* sp = nullptr;
        PedestrianAgent* w = nullptr;
        fx.build([&] {
            p = &fx.walk_path("Walk", {{{0, 0, 0}, {0, 0, 20}}});
            other = &fx.walk_path("Other", {{{0, 0, 0}, {0, 0, 20}}});
            sp = &fx.object("Spawn", {0, 0, 0}).add_component<SpawnPoint>();
            p->spawnPoints = {sp};
            w = &fx.walker("Standing", c.same_path ? *p : *other, 0, {0, 0, 0.5f});
            w->walkSpeed = 0;
        });
        auto& library = fx.engine.service<PrefabLibrary>();
        library.search_dirs.push_back(HP_CONTENT_DIR);  // the layer names
        sp->pedestrianPrefab = {library.load("walker", HP_TEST_DIR "/scenes/crowd"), "walker"};
        fx.frames(1);
        w->set_enabled(c.walking);
        sp->AddRequest({});
        fx.frames(3);
        EXPECT_EQ(sp->spawnedCount, c.blocks ? 0 : 1) << c.name;
        EXPECT_EQ(sp->pendingRequests.size(), c.blocks ? 1u : 0u) << c.name;
    }
}

TEST_F(SpawnTest, UnservableRequestStaysQueuedReportedOnce) {
    make(false);
    SpawnPoint* loose = nullptr;
    build([&] { loose = &object("Loose").add_component<SpawnPoint>(); });
    spawn->AddRequest({});
    loose->AddRequest({});
    frames(5);
    EXPECT_EQ(spawn->pendingRequests.size(), 1u);
    EXPECT_EQ(loose->pendingRequests.size(), 1u);
    const auto& lines = engine.log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "spawn point Walk/Spawn1 has no pedestrian template"),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "spawn point Loose belongs to no walk path"),
              1);
}

}  // namespace
}  // namespace hp::test
