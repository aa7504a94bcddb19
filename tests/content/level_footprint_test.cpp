// No level is another with its numbers moved: no two level files share more than half of
// the ground their objects stand on.
//
// What counts: each object of the level's template that shows when the level starts (loaded
// as the game loads it, so copied templates such as a junction's signal heads are in it)
// except its copy of the shell, which every level shares. Objects hidden at the start (the
// place of a trailer level waiting far away until the trailer is hitched, a cargo level's
// place) do not count. An object stands on the ground cells of 1 m
// by 1 m (cells of the world's x and z, whole metres at their corners) under each of its
// solid colliders (boxes, spheres, capsules) and its mesh (MeshFilter), what a player sees
// or bumps into; trigger volumes are invisible (a camera's volume may span a whole yard)
// and do not count. The cells
// whose centre lies inside the shape's outline seen from above, turned with the object, and
// the cell under the shape's centre, so that a small cone still stands on one. Objects made
// while the level plays (the truck, a trailer, the crowd) are not in the file and do not count.
//
// The rule: for every two levels, the cells both stand on are at most half of the cells of
// the level that stands on fewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/engine_setup.hpp"
#include "level/parking_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

constexpr int kLevels = 30;

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// The cells under a box of half extents `half` round `centre`, both in the object's own
// frame before its scale, as the object's transform places it.
void add_box(const Transform& t, Vec3 centre, Vec3 half, Cells& out) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 local{centre.x + ((i & 1) ? half.x : -half.x),
                         centre.y + ((i & 2) ? half.y : -half.y),
                         centre.z + ((i & 4) ? half.z : -half.z)};
        corners.push_back(t.transform_point(local));
    }
    double min_x = corners[0].x, max_x = min_x, min_z = corners[0].z, max_z = min_z;
    for (const Vec3& c : corners) {
        min_x = std::min<double>(min_x, c.x), max_x = std::max<double>(max_x, c.x);
        min_z = std::min<double>(min_z, c.z), max_z = std::max<double>(max_z, c.z);
    }
    const Vec3 mid = t.transform_point(centre);
    out.insert({static_cast<int>(std::floor(mid.x)), static_cast<int>(std::floor(mid.z))});
    const Vec3 scale = t.lossy_scale();
    for (int x = static_cast<int>(std::floor(min_x)); x <= static_cast<int>(std::floor(max_x));
         ++x) {
        for (int z = static_cast<int>(std::floor(min_z)); z <= static_cast<int>(std::floor(max_z));
             ++z) {
            // The cell's centre, at the shape's height, in the object's frame: the outline
            // seen from above is the box's x and z.
            const Vec3 local = t.inverse_transform_point({x + 0.5f, mid.y, z + 0.5f});
            const double tolerance = 1e-4;
            if (std::fabs(local.x - centre.x) * std::fabs(scale.x) <=
                    half.x * std::fabs(scale.x) + tolerance &&
                std::fabs(local.z - centre.z) * std::fabs(scale.z) <=
                    half.z * std::fabs(scale.z) + tolerance)
                out.insert({x, z});
        }
    }
}

void add_object(const GameObject& o, Cells& out) {
    const Transform& t = o.transform();
    for (const BoxCollider* b : o.get_components<BoxCollider>())
        if (!b->isTrigger)
            add_box(t, b->center, {b->size.x / 2, b->size.y / 2, b->size.z / 2}, out);
    for (const SphereCollider* s : o.get_components<SphereCollider>())
        if (!s->isTrigger) add_box(t, s->center, {s->radius, s->radius, s->radius}, out);
    for (const CapsuleCollider* c : o.get_components<CapsuleCollider>()) {
        if (c->isTrigger) continue;
        Vec3 half{c->radius, c->radius, c->radius};
        const float len = std::max(c->height / 2, c->radius);
        (c->direction == 0 ? half.x : c->direction == 2 ? half.z : half.y) = len;
        add_box(t, c->center, half, out);
    }
    for (const MeshFilter* m : o.get_components<MeshFilter>())
        add_box(t, m->center, {m->size.x / 2, m->size.y / 2, m->size.z / 2}, out);
}

void walk(const GameObject& o, Cells& out) {
    if (o.name() == "Shell" || !o.active_self()) return;
    add_object(o, out);
    for (const Transform* child : o.transform().children()) walk(child->game_object(), out);
}

// The cells of each level, as the game loads it.
std::vector<Cells> level_cells() {
    EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    auto e = make_engine(setup);
    std::vector<Cells> out;
    for (int level = 0; level < kLevels; ++level) {
        save_store(*e).set_int(keys::kTruckLevelID, level);
        e->load_scene("Level");
        e->frame(0);
        const ParkingManager* judge = ParkingManager::instance.get();
        if (!judge) throw std::runtime_error("level " + std::to_string(level) + " shows no judge");
        // The level's root: the loader's entry that holds the judge.
        const Transform* root = &judge->game_object().transform();
        while (root->parent() && root->parent()->game_object().name() != "Levels")
            root = root->parent();
        Cells cells;
        walk(root->game_object(), cells);
        out.push_back(std::move(cells));
    }
    return out;
}

std::size_t shared(const Cells& a, const Cells& b) {
    std::size_t n = 0;
    for (const Cell& c : a) n += b.count(c);
    return n;
}

TEST(LevelFootprint, CellsOfABoxTurnWithIt) {
    // A 4 m x 1 m box at the origin covers 4 cells; turned a quarter it covers the 4 cells
    // across; a 0.5 m cone covers the one under its centre.
    EngineSetup setup;
    setup.content_dir = HP_CONTENT_DIR;
    setup.scripted = true;
    auto e = make_engine(setup);
    Transform& t = e->create_object("Box").transform();
    Cells straight, turned, small;
    add_box(t, {0, 0, 0}, {2, 0.5f, 0.5f}, straight);
    EXPECT_EQ(straight,
              (Cells{{-2, -1}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}}));
    t.set_euler_angles({0, 90, 0});
    add_box(t, {0, 0, 0}, {2, 0.5f, 0.5f}, turned);
    EXPECT_EQ(turned.size(), straight.size());
    EXPECT_TRUE(turned.count({-1, -2}) && turned.count({0, 1}) && !turned.count({-2, 0}));
    add_box(t, {0.3f, 0, 0.3f}, {0.25f, 0.4f, 0.25f}, small);
    EXPECT_EQ(small.size(), 1u);
}

TEST(LevelFootprint, NoTwoLevelsShareMoreThanHalfTheirGround) {
    const std::vector<Cells> cells = level_cells();
    for (int a = 0; a < kLevels; ++a) {
        EXPECT_GT(cells[a].size(), 40u) << "level " << a << " stands on almost nothing";
        for (int b = a + 1; b < kLevels; ++b) {
            const std::size_t both = shared(cells[a], cells[b]);
            const std::size_t fewer = std::min(cells[a].size(), cells[b].size());
            EXPECT_LE(2 * both, fewer)
                << "levels " << a << " and " << b << " share " << both << " of " << cells[a].size()
                << " and " << cells[b].size() << " cells";
        }
    }
}

}  // namespace
}  // namespace hp::test
