/*
 * Builds the world that the knock-down tests run in and steps it at a fixed rate. SetUp makes the
 * engine, the ground and a three-lane walk path; tests then add figures and cars inside build,
 * place a car with drive_into and advance with frames. Every helper works through the engine
 * pointer set in SetUp, and walkers share its path.
 */
#include "knock_down_fixture.hpp"

#include "content/engine_setup.hpp"
#include "platform/engine/animation.hpp"
#include "platform/population/pedestrian_agent.hpp"
#include "platform/population/standing_crowd.hpp"

namespace hp::test {

void KnockDownTest::SetUp() {
    engine_ptr = make_engine({HP_CONTENT_DIR, true});
    engine = engine_ptr.get();
    build([&] {
        // The box is 1 m thick and centred at -0.5, so its top lies at y = 0, where figures and
        // cars stand.
        GameObject& ground = object("Ground", {0, -0.5f, 0});
        ground.add_component<BoxCollider>().size = {200, 1, 200};
        path = &object("Walk").add_component<WalkPath>();
        for (int i = 0; i < 3; ++i) {
            const float x = 4.0f * static_cast<float>(i);
            path->lanes.push_back({{x, 0, -20}, {x, 0, 20}});
            GameObject& s = object("Spawn" + std::to_string(i), {x, 0, -20}, &path->game_object());
            // Pushed in step with the lanes, so index i serves lane i, at x = 0, 4 and 8.
            path->spawnPoints.emplace_back(&s.add_component<SpawnPoint>());
        }
    });
}

void KnockDownTest::build(const std::function<void()>& scene) {
    // Fields that `scene` assigns after add_component, such as boundsMass, are in place before the
    // batch closes.
    engine->begin_batch();
    scene();
    engine->end_batch();
}

GameObject& KnockDownTest::object(std::string name, Vec3 position, GameObject* parent) {
    GameObject& o = engine->create_object(std::move(name), parent);
    o.transform().set_position(position);
    return o;
}

NPCStats& KnockDownTest::figure(std::string name, Vec3 position, bool walking, std::int32_t lane) {
    GameObject& root = object(name, position);
    root.set_tag("People");
    root.add_component<RigidBody>().isKinematic = true;
    auto& capsule = root.add_component<CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    capsule.center = {0, 0.95f, 0};
    root.add_component<Animator>();
    if (walking) {
        auto& mp = root.add_component<MovePath>();
        mp.walkPath = path;
        mp.lane = lane;
        root.add_component<PedestrianAgent>().movePath = &mp;
    } else {
        root.add_component<StandingCrowd>();
    }
    // Bone positions are world positions, hence the added root position.
    GameObject& hips = object("Hips", position + Vec3{0, 1, 0}, &root);
    hips.add_component<RigidBody>().isKinematic = true;
    hips.add_component<BoxCollider>().size = {0.34f, 0.3f, 0.22f};
    GameObject& head = object("Head", position + Vec3{0, 1.62f, 0}, &root);
    head.add_component<RigidBody>().isKinematic = true;
    head.add_component<SphereCollider>().radius = 0.12f;
    auto& stats = root.add_component<NPCStats>();
    stats.destroy = true;
    stats.timeToDestroy = 2;
    stats.boundsMass = 5;
    stats.col = {&capsule};
    return stats;
}

RigidBody& KnockDownTest::car(std::string name, std::string tag) {
    // Well clear of the lanes, which span x 0 to 8 and z -20 to 20.
    GameObject& o = object(std::move(name), {-50, 0, -50});
    o.set_tag(std::move(tag));
    auto& body = o.add_component<RigidBody>();
    body.isKinematic = true;
    auto& box = o.add_component<BoxCollider>();
    box.size = {1.8f, 1.4f, 4};
    box.center = {0, 0.7f, 0};
    return body;
}

void KnockDownTest::drive_into(RigidBody& c, const NPCStats& f) {
    // The box reaches 2 m ahead of its centre, so from 1.5 m behind it extends 0.5 m past the
    // figure's centre.
    c.transform().set_position(f.transform().position() + Vec3{0, 0, -1.5f});
}

void KnockDownTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(kStep);
}

std::size_t KnockDownTest::requests(std::int32_t lane) const {
    // The lane must still have a spawn point, as the result is dereferenced directly.
    return path->spawn_point(lane)->pendingRequests.size();
}

}  // namespace hp::test
