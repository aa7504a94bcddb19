// Lines agents follow: positions by arc length, projection, and where a line
// runs through the volumes of stop zones.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/physics/colliders.hpp"
#include "platform/population/path_line.hpp"
#include "population_fixture.hpp"

namespace hp::test {
namespace {

void expect_near(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

TEST(PathLineTest, PositionsDirectionsAndProjectionByArcLength) {
    const PathLine open({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false);
    const PathLine loop({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, true);
    const float diagonal = std::sqrt(200.0f);
    EXPECT_FLOAT_EQ(open.length(), 20);
    EXPECT_FLOAT_EQ(loop.length(), 20 + diagonal);
    struct Case {
        const PathLine* line;
        float s;
        Vec3 point;
        Vec3 direction;
    };
    const Case cases[] = {
        {&open, 5, {5, 0, 0}, {1, 0, 0}},
        {&open, 15, {10, 0, 5}, {0, 0, 1}},
        {&open, -3, {0, 0, 0}, {1, 0, 0}},    // clamped at the start
        {&open, 25, {10, 0, 10}, {0, 0, 1}},  // and at the end
        {&loop, 20 + diagonal / 2, {5, 0, 5}, Vec3{-1, 0, -1}.normalized()},
        {&loop, 20 + diagonal + 5, {5, 0, 0}, {1, 0, 0}},  // wraps round
        {&loop, -5, {3.5355339f, 0, 3.5355339f}, Vec3{-1, 0, -1}.normalized()},
    };
    for (const Case& c : cases) {
        const std::string what = (c.line == &open ? "open s=" : "loop s=") + std::to_string(c.s);
        expect_near(c.line->point_at(c.s), c.point, what);
        expect_near(c.line->direction_at(c.s), c.direction, what);
    }
    EXPECT_NEAR(open.project({4, 3, -2}), 4, 1e-4);
    EXPECT_NEAR(open.project({12, 0, 7}), 17, 1e-4);
    EXPECT_NEAR(open.project({-5, 0, 0}), 0, 1e-4);
    EXPECT_NEAR(loop.project({4, 0, 6}), 20 + diagonal / 2, 1e-3);
}

TEST(PathLineTest, LinesWithoutLengthAreNotValid) {
    EXPECT_FALSE(PathLine({}, false).valid());
    EXPECT_FALSE(PathLine({{1, 0, 1}}, true).valid());
    EXPECT_FALSE(PathLine({{1, 0, 1}, {1, 0, 1}}, false).valid());
    // A repeated point is a segment of no length; its direction is the next one's.
    const PathLine line({{0, 0, 0}, {0, 0, 0}, {0, 0, 4}}, false);
    ASSERT_TRUE(line.valid());
    expect_near(line.direction_at(0), {0, 0, 1}, "after a repeated point");
}

template <class T>
bool same_bits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// What an agent steps with (one segment remembered from call to call) is what
// the plain look-ups give, to the bit, wherever it jumps.
TEST(PathLineTest, PosesAlongTheLineAreThePlainLookUps) {
    const PathLine open({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 3, 10}, {-4, 0, 7}}, false);
    const PathLine loop({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {10, 0, 10}}, true);
    const float steps[] = {0,  0.3f,  9.99f, 10, 10.01f, 20.4f, 40,   -2,
                           25, 19.9f, 3,     55, 10,     10,    0.5f, 34.1f};
    for (const PathLine* line : {&open, &loop}) {
        for (bool backwards : {false, true}) {
            std::size_t segment = 0;
            for (float s : steps) {
                const LinePose pose = line->pose_at(s, backwards, segment);
                const Quat want =
                    Quat::look_rotation(line->direction_at(s) * (backwards ? -1.0f : 1.0f));
                const std::string what = (line == &open ? "open s=" : "loop s=") +
                                         std::to_string(s) + (backwards ? " back" : "");
                EXPECT_TRUE(same_bits(pose.position, line->point_at(s))) << what;
                EXPECT_TRUE(same_bits(pose.rotation, want)) << what;
            }
        }
    }
}

class CrossingTest : public PopulationTest {
  protected:
    std::vector<std::pair<float, float>> crossings_of(std::vector<Vec3> points, bool loop = false) {
        PathLine line(std::move(points), loop);
        line.find_crossings(engine);
        std::vector<std::pair<float, float>> out;
        for (const ZoneCrossing& c : line.crossings()) out.emplace_back(c.enter, c.exit);
        return out;
    }
};

void expect_intervals(const std::vector<std::pair<float, float>>& got,
                      const std::vector<std::pair<float, float>>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-3) << "crossing " << i;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-3) << "crossing " << i;
    }
}

TEST_F(CrossingTest, WhereALineRunsThroughZoneVolumes) {
    build([&] {
        zone("Crossing", {0, 1, 0}, {8, 4, 8});
        zone("Turned", {40, 1, 0}, {2, 4, 2}, 45);
    });
    // Straight over the crossing, 12 m before it.
    expect_intervals(crossings_of({{0, 0, -12}, {0, 0, 12}}), {{8, 16}});
    // Through the turned box: its corner reaches sqrt(2) m out along x.
    const float r = std::sqrt(2.0f);
    expect_intervals(crossings_of({{30, 0, 0}, {50, 0, 0}}), {{10 - r, 10 + r}});
    // Both, in the order the line meets them; split over two segments counts once.
    expect_intervals(crossings_of({{-20, 0, 0}, {0, 0, 0}, {50, 0, 0}}),
                     {{16, 24}, {60 - r, 60 + r}});
    // Above the volumes, and beside them.
    expect_intervals(crossings_of({{0, 5, -12}, {0, 5, 12}}), {});
    expect_intervals(crossings_of({{10, 0, -12}, {10, 0, 12}}), {});
    // There and back through the same zone: two crossings.
    expect_intervals(crossings_of({{-1, 0, -12}, {-1, 0, 12}, {1, 0, 12}, {1, 0, -12}}),
                     {{8, 16}, {34, 42}});
}

TEST_F(CrossingTest, OnlyTaggedObjectsWithSignalsAndABoxCount) {
    build([&] {
        zone("Untagged", {0, 1, 0}, {8, 4, 8}).game_object().set_tag("Untagged");
        GameObject& no_box = object("NoBox", {0, 1, 20});
        no_box.set_tag("PeopleSemaphore");
        no_box.add_component<FakeZone>();
        GameObject& no_signals = object("NoSignals", {0, 1, 40});
        no_signals.set_tag("PeopleSemaphore");
        no_signals.add_component<BoxCollider>().size = {8, 4, 8};
        zone("Counted", {0, 1, 60}, {8, 4, 8});
    });
    expect_intervals(crossings_of({{0, 0, -10}, {0, 0, 70}}), {{66, 74}});
}

TEST_F(CrossingTest, ACrossingOverTheSeamOfALoopIsOne) {
    build([&] { zone("Seam", {0, 1, 0}, {4, 4, 4}); });
    // A square loop starting inside the zone: the crossing starts 2 m before
    // the end and goes on 2 m past the start.
    expect_intervals(
        crossings_of({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}}, true),
        {{38, 42}});
}

TEST_F(CrossingTest, CrossingsAheadInEitherDirection) {
    FakeZone* z = nullptr;
    build([&] { z = &zone("Crossing", {0, 1, 0}, {8, 4, 8}); });
    PathLine open({{0, 0, -12}, {0, 0, 12}}, false);
    open.find_crossings(engine);
    PathLine loop({{0, 0, -12}, {0, 0, 12}, {1, 0, 12}, {1, 0, -12}}, true);
    loop.find_crossings(engine);
    struct Case {
        const PathLine* line;
        float s;
        int dir;
        float min, max;
        std::vector<float> distances;
    };
    const Case cases[] = {
        {&open, 3, 1, 0, 100, {5}},        // to the near side, z = -4
        {&open, 3, 1, 0, 4, {}},           // beyond the window
        {&open, 9, 1, 0, 100, {}},         // already on it
        {&open, 9, 1, -2, 100, {-1}},      // a window reaching behind
        {&open, 20, -1, 0, 100, {4}},      // walking back: the near side is z = 4
        {&open, 3, -1, 0, 100, {}},        // walking away from it
        {&loop, 20, 1, 0, 100, {13, 38}},  // round the loop: the way back, then again
        {&loop, 44, 1, 0, 100, {14, 39}},
    };
    for (const Case& c : cases) {
        std::vector<float> got;
        c.line->for_each_ahead(c.s, c.dir, c.min, c.max,
                               [&](const ZoneCrossing& crossing, float d) {
                                   EXPECT_EQ(crossing.live(), z);
                                   got.push_back(d);
                               });
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got.size(), c.distances.size()) << "s=" << c.s << " dir=" << c.dir;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.distances[i], 1e-3);
    }
    engine.destroy(z->game_object());
    EXPECT_EQ(open.crossings().front().live(), nullptr);
}

}  // namespace
}  // namespace hp::test
