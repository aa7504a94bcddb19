// Kinematic bodies held under a kinematic body (a figure's bones under its
// animated root) ride in their host's Bullet body: they move, hit and report
// as bodies of their own, and leave it when they stop riding.

#include <gtest/gtest.h>

#include "physics_fixture.hpp"
#include "platform/engine/collision_layers.hpp"

namespace hp::test {
namespace {

constexpr float kDt = 0.02f;

class RiderTest : public PhysicsTest {
  protected:
    // A kinematic root with a trigger box round it and three kinematic bones,
    // one of them off its axis.
    struct Figure {
        GameObject* root = nullptr;
        RigidBody* body = nullptr;
        std::vector<RigidBody*> bones;  // Hips, Head, Hand
    };
    Figure figure(Vec3 at) {
        Figure f;
        f.root = &object("Figure", at);
        f.body = &body(*f.root, 60);
        f.body->isKinematic = true;
        box(*f.root, {0.8f, 1.8f, 0.8f}, true).center = {0, 0.9f, 0};
        const std::pair<const char*, Vec3> bones[] = {
            {"Hips", {0, 1, 0}}, {"Head", {0, 1.6f, 0}}, {"Hand", {0.5f, 1.2f, 0}}};
        for (const auto& [name, local] : bones) {
            GameObject& bone = object(name, at + local, f.root);
            box(bone, {0.2f, 0.2f, 0.2f});
            RigidBody& rb = body(bone, 5);
            rb.isKinematic = true;
            f.bones.push_back(&rb);
        }
        return f;
    }
    RigidBody* body_at(Vec3 point) {
        auto hit = world.raycast(point + Vec3{0, 0, -5}, {0, 0, 1}, 10);
        return hit ? hit->body : nullptr;
    }
};

TEST_F(RiderTest, BonesMoveHitAndReportAsTheirOwnBodies) {
    GameObject& zone = object("Zone", {6, 1, 0});
    box(zone, {2, 4, 2}, true);
    CallbackLog& zone_log = log_on(zone);
    Figure f = figure({0, 0, 0});
    steps(1);
    EXPECT_EQ(world.stats().bodies, 4u);
    // Walk along +x at 2 m/s while turning at 1 rad/s, as an animation would.
    std::vector<Vec3> hand;
    for (int i = 1; i <= 150; ++i) {
        f.root->transform().set_position({2 * kDt * static_cast<float>(i), 0, 0});
        f.root->transform().set_rotation(
            Quat::euler(0, 57.29578f * kDt * static_cast<float>(i), 0));
        steps(1);
        hand.push_back(f.bones[2]->transform().position());
    }
    for (const char* name : {"enter:Figure", "enter:Hips", "enter:Head", "enter:Hand"})
        EXPECT_EQ(zone_log.count(name), 1u) << name;
    // Velocities as a kinematic body of its own would have them: from its moves.
    const Vec3 moved = (hand.back() - hand[hand.size() - 2]) * (1 / kDt);
    EXPECT_NEAR(f.bones[2]->velocity.x, moved.x, 1e-3f);
    EXPECT_NEAR(f.bones[2]->velocity.z, moved.z, 1e-3f);
    EXPECT_NEAR(f.bones[0]->velocity.x, 2.0f, 1e-3f);
    EXPECT_NEAR(f.bones[0]->angularVelocity.y, 1.0f, 1e-3f);
    // Rays name the bone's own body.
    const Vec3 head = f.bones[1]->transform().position();
    EXPECT_EQ(body_at(head), f.bones[1]);
    EXPECT_EQ(body_at(f.root->transform().position() + Vec3{0, 0.3f, 0}), nullptr);
}

TEST_F(RiderTest, TheFiguresTriggerMeetsItsBonesAsTheLayersSay) {
    for (bool pairs : {true, false}) {
        SCOPED_TRACE(pairs ? "layers pair" : "layers ignore each other");
        PhysicsScene s;
        auto& layers = s.engine.service<CollisionLayers>();
        layers.loaded = true;
        layers.set_pairs(8, 9, pairs);
        GameObject& root = s.object("Figure");
        root.set_layer(9);
        RigidBody& rb = s.body(root);
        rb.isKinematic = true;
        s.box(root, {1, 2, 1}, true).center = {0, 1, 0};
        CallbackLog& log = s.log_on(root);
        GameObject& bone = s.object("Hips", {0, 1, 0}, &root);
        bone.set_layer(8);
        s.box(bone, {0.3f, 0.3f, 0.3f});
        s.body(bone).isKinematic = true;
        s.steps(3);
        EXPECT_EQ(log.count("enter:Hips"), pairs ? 1u : 0u);
        EXPECT_EQ(log.count("stay:Hips"), pairs ? 2u : 0u);
    }
}

TEST_F(RiderTest, ABoneLeavesWhenItMovesOnItsFigureOrFalls) {
    ground();
    Figure f = figure({0, 0, 0});
    steps(2);
    RigidBody& hand = *f.bones[2];
    hand.transform().set_local_position({-0.5f, 1.2f, 0});  // moved by the animation
    steps(1);
    EXPECT_EQ(body_at({-0.5f, 1.2f, 0}), &hand);
    EXPECT_EQ(body_at({0.5f, 1.2f, 0}), nullptr);

    // The root walks on while its hand drops (with the speed it had, as any
    // kinematic body turned dynamic): the root keeps its pace.
    for (int i = 1; i <= 100; ++i) {
        if (i == 50) hand.isKinematic = false;
        f.root->transform().set_position({2 * kDt * static_cast<float>(i), 0, 0});
        steps(1);
        if (i >= 50) {
            EXPECT_NEAR(f.body->velocity.x, 2.0f, 1e-3f) << i;
        }
    }
    EXPECT_NEAR(hand.transform().position().y, 0.1f, 0.03f);  // on the ground
    EXPECT_LT(hand.transform().position().x, 3.0f);           // slowed by the ground
    EXPECT_NEAR(f.bones[1]->transform().position().x, 4.0f, 1e-3f);
}

}  // namespace
}  // namespace hp::test
