/*
 * Builds small scenes out of tagged objects and steps the engine through them at a fixed 0.02 s.
 * The builders fill in a component's fields after adding it, so they belong inside the callback
 * given to build: the batch holds back awake and on_enable until those fields are set. Frames are
 * then run by count or until a condition holds.
 */
#include "population_fixture.hpp"

#include "content/register_types.hpp"
#include "platform/physics/colliders.hpp"

namespace hp::test {

PopulationScene::PopulationScene() {
    register_all_types();
}

void PopulationScene::build(const std::function<void()>& scene) {
    engine.begin_batch();
    scene();
    engine.end_batch();
}

GameObject& PopulationScene::object(std::string name, Vec3 position, GameObject* parent) {
    GameObject& o = engine.create_object(std::move(name), parent);
    o.transform().set_position(position);
    return o;
}

// The box extends half of size to each side of position, so a depth of 8 at z = 0 puts the near
// side at z = -4.
FakeZone& PopulationScene::zone(std::string name, Vec3 position, Vec3 size, float yaw) {
    GameObject& o = object(std::move(name), position);
    o.set_tag("PeopleSemaphore");
    o.transform().set_rotation(Quat::euler(0, yaw, 0));
    auto& box = o.add_component<BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return o.add_component<FakeZone>();
}

WalkPath& PopulationScene::walk_path(std::string name, std::vector<std::vector<Vec3>> lanes,
                                     bool loop) {
    WalkPath& w = object(std::move(name)).add_component<WalkPath>();
    w.lanes = std::move(lanes);
    w.loop = loop;
    return w;
}

PedestrianAgent& PopulationScene::walker(std::string name, WalkPath& path, std::int32_t lane,
                                         Vec3 position) {
    GameObject& o = object(std::move(name), position);
    o.set_tag("People");
    auto& mp = o.add_component<MovePath>();
    mp.walkPath = &path;
    mp.lane = lane;
    auto& agent = o.add_component<PedestrianAgent>();
    // The agent reaches its lane only through this pointer; a walker without it stays where it
    // stands.
    agent.movePath = &mp;
    return agent;
}

TrafficRoute& PopulationScene::route(std::string name, std::vector<Vec3> points, bool turn,
                                     bool loop) {
    TrafficRoute& r = object(std::move(name)).add_component<TrafficRoute>();
    r.points = std::move(points);
    r.turn = turn;
    r.loop = loop;
    return r;
}

void PopulationScene::frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
}

bool PopulationScene::run_until(const std::function<bool()>& done, double limit) {
    const double end = engine.time() + limit;
    // The small slack keeps rounding in the summed time from adding a frame: a limit of 10 s is
    // 500 frames.
    while (engine.time() < end - 1e-9) {
        if (done()) return true;
        engine.frame(kDt);
    }
    // Catches a condition that the last frame made true.
    return done();
}

}  // namespace hp::test
