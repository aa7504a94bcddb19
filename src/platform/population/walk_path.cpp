/*
 * Turns the lanes into world-space lines, ties spawn points to their lanes and tracks walkers so
 * that a spawn point can ask whether its surroundings are free. The first lane_line() call builds
 * the lines and later calls reuse them, so changes made afterwards to the lanes or the transform
 * are not picked up.
 */
#include "platform/population/walk_path.hpp"

#include <algorithm>

#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/spawn_point.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void WalkPath::awake() {
    for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
        SpawnPoint* sp = spawnPoints[i].get();
        // A spawn point that already has a path keeps both its path and its lane. Gaps are skipped
        // without shifting the count, so spawnPoints[2] still gets lane 2.
        if (!sp || sp->walkPath) continue;
        sp->walkPath = this;
        sp->lane = static_cast<std::int32_t>(i);
    }
}

void WalkPath::build() const {
    lines_.clear();
    const Transform& t = transform();
    for (const auto& lane : lanes) {
        std::vector<Vec3> world;
        world.reserve(lane.size());
        for (Vec3 p : lane) world.push_back(t.transform_point(p));
        // An empty lane also gets a line, which keeps the indices of lines_ and lanes the same.
        PathLine& line = lines_.emplace_back(std::move(world), loop);
        line.find_crossings(engine());
    }
    built_ = true;
}

const PathLine* WalkPath::lane_line(std::int32_t lane) const {
    if (!built_) build();
    if (lane < 0 || static_cast<std::size_t>(lane) >= lines_.size()) return nullptr;
    // The pointer leads into lines_, which is not rebuilt once built_ is set.
    return &lines_[static_cast<std::size_t>(lane)];
}

SpawnPoint* WalkPath::spawn_point(std::int32_t lane) const {
    if (lane < 0 || static_cast<std::size_t>(lane) >= spawnPoints.size()) return nullptr;
    return spawnPoints[static_cast<std::size_t>(lane)].get();
}

void WalkPath::add_walker(PedestrianAgent& agent) {
    if (std::find(walkers.begin(), walkers.end(), &agent) == walkers.end())
        walkers.emplace_back(agent);
}

bool WalkPath::walker_near(Vec3 p, float radius) {
    std::erase_if(walkers, [](const Ref<PedestrianAgent>& w) { return !w; });
    const float r2 = radius * radius;
    // A disabled walker stays in the list but does not block. Squared distances are compared, and
    // one exactly at the radius counts as near.
    return std::any_of(walkers.begin(), walkers.end(), [&](const Ref<PedestrianAgent>& w) {
        return w->is_active_and_enabled() && (w->transform().position() - p).length_sq() <= r2;
    });
}

void WalkPath::reflect(TypeBuilder<WalkPath>& t) {
    t.field("lanes", &WalkPath::lanes)
        .field("spawnPoints", &WalkPath::spawnPoints)
        .field("loop", &WalkPath::loop)
        .field("walkers", &WalkPath::walkers);
    t.property<std::vector<float>>(
        "laneLengths",
        [](const WalkPath& w) {
            std::vector<float> out;
            for (std::size_t i = 0; i < w.lanes.size(); ++i)
                out.push_back(w.lane_line(static_cast<std::int32_t>(i))->length());
            return out;
        },
        nullptr);
}

}  // namespace hp
