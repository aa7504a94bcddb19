/*
 * Serves queued spawn requests. update() takes at most one per frame, once the walk path reports
 * no walker near the point, and spawn() then copies the template and gives the copy its path and
 * lane. A copy that has a PedestrianAgent is registered with the walk path, so the next clearance
 * test sees it and the queue waits until it has moved off.
 */
#include "platform/population/spawn_point.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/population/move_path.hpp"
#include "platform/population/path_line.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/walk_path.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void SpawnPoint::AddRequest(MovePathParams params) {
    pendingRequests.push_back(params);
}

bool SpawnPoint::clear() const {
    return !walkPath->walker_near(transform().position(), clearRadius);
}

void SpawnPoint::update() {
    if (pendingRequests.empty()) return;
    // clear() and spawn() use walkPath without testing it, so this guard has to come before them.
    // The queue is kept, and is served once both references are set.
    if (!walkPath || !pedestrianPrefab) {
        if (!reported_)
            log().write("spawn point " + game_object().path() +
                        (walkPath ? " has no pedestrian template" : " belongs to no walk path"));
        reported_ = true;
        return;
    }
    if (!clear()) return;
    // The request leaves the queue before the copy is made, so a failed copy is not tried again
    // next frame.
    pendingRequests.erase(pendingRequests.begin());
    spawn();
}

void SpawnPoint::spawn() {
    const Vec3 at = transform().position();
    Quat facing = transform().rotation();
    // The walker faces along its lane at the lane's nearest point; without a valid line it keeps
    // the spawn point's own rotation.
    if (const PathLine* line = walkPath->lane_line(lane); line && line->valid())
        facing = Quat::look_rotation(line->direction_at(line->project(at)));
    GameObject* copy = instantiate(engine(), pedestrianPrefab, at, facing, &game_object());
    if (!copy) return;  // instantiate logged why
    ++spawnedCount;
    copy->set_name(copy->name() + std::to_string(spawnedCount));
    auto* agent = copy->get_component<PedestrianAgent>();
    if (!agent) return;
    auto* path = copy->get_component<MovePath>();
    if (!path) path = &copy->add_component<MovePath>();
    path->walkPath = walkPath;
    path->lane = lane;
    path->distance = 0;
    path->reverse = false;
    path->placed = false;
    agent->movePath = path;
    agent->lane = lane;
    walkPath->add_walker(*agent);
}

void SpawnPoint::reflect(TypeBuilder<SpawnPoint>& t) {
    t.field("walkPath", &SpawnPoint::walkPath)
        .field("lane", &SpawnPoint::lane)
        .field("pedestrianPrefab", &SpawnPoint::pedestrianPrefab)
        .field("clearRadius", &SpawnPoint::clearRadius)
        .field("pendingRequests", &SpawnPoint::pendingRequests)
        .field("spawnedCount", &SpawnPoint::spawnedCount)
        .field("reported", &SpawnPoint::reported_)
        .op("AddRequest", 0, [](SpawnPoint& s, std::span<const Value>) { s.AddRequest({}); });
}

}  // namespace hp
