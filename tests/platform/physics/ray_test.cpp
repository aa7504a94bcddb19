// Ray queries: exact distances on every shape, the collider and body hit,
// triggers only when asked.

#include <gtest/gtest.h>

#include "physics_fixture.hpp"

namespace hp::test {
namespace {

// Casts rays through a small scene and checks which collider is hit, how far away, and which body
// the hit reports. Each test places its objects, runs a step, then queries; after a change it
// steps once more before the next query. Expected heights follow from each collider's centre plus
// its half extent.
class RayTest : public PhysicsTest {};

// The shapes stand 5 m apart in x, so each downward ray can meet just one of them, and a wrong
// name in a hit means a wrong position or shape.
TEST_F(RayTest, HitsEachShapeAtItsSurface) {
    // Each thing stands at its own x; a ray comes straight down from y = 10.
    GameObject& flat = object("Flat", {0, 1, 0});
    box(flat, {2, 2, 2});
    GameObject& turned = object("Turned", {5, 1, 0});
    box(turned, {2, 2, 2});
    turned.transform().set_rotation(Quat::euler(0, 0, 45));  // an edge up, at 1 + sqrt 2
    GameObject& ball = object("Ball", {10, 1, 0});
    ball.add_component<SphereCollider>().radius = 0.75f;
    GameObject& pill = object("Pill", {15, 1, 0});
    auto& capsule = pill.add_component<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 3;  // along y: top at 1 + 1.5
    GameObject& cart = object("Cart", {20, 0, 0});
    RigidBody& cart_body = body(cart);
    cart_body.isKinematic = true;
    // The lid has the collider but no body of its own, so its hit must report the cart's body. Its
    // top is 2 + 0.25 = 2.25.
    GameObject& lid = object("Lid", {20, 2, 0}, &cart);
    box(lid, {1, 0.5f, 1});
    GameObject& scaled = object("Scaled", {25, 0, 0});
    scaled.transform().set_local_scale({1, 3, 1});
    box(scaled);  // 3 m tall
    steps(1);

    struct Case {
        float x;
        const char* name;
        float top;
        RigidBody* body;
    };
    const Case cases[] = {
        {0, "Flat", 2, nullptr},        {5, "Turned", 1 + std::sqrt(2.0f), nullptr},
        {10, "Ball", 1.75f, nullptr},   {15, "Pill", 2.5f, nullptr},
        {20, "Lid", 2.25f, &cart_body}, {25, "Scaled", 1.5f, nullptr}};
    for (const Case& c : cases) {
        auto hit = world.raycast({c.x, 10, 0}, {0, -1, 0}, 20);
        // Stops here on a miss, because the checks below dereference the hit.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider->game_object().name(), c.name);
        EXPECT_NEAR(hit->distance, 10 - c.top, 2e-3f) << c.name;
        EXPECT_NEAR(hit->point.y, c.top, 2e-3f) << c.name;
        EXPECT_EQ(hit->body, c.body) << c.name;
        // The bound is loose for the turned box: the ray meets its upper edge, where either face's
        // normal has y of about 0.71.
        EXPECT_GT(hit->normal.y, 0.5f) << c.name;
    }
    EXPECT_FALSE(world.raycast({40, 10, 0}, {0, -1, 0}, 20));   // nothing there
    // From y = 10 this ray ends at 2.5, half a metre above the flat box's top at 2.
    EXPECT_FALSE(world.raycast({0, 10, 0}, {0, -1, 0}, 7.5f));  // too short
}

TEST_F(RayTest, TriggersOnlyWhenAskedAndStartsInsideAtZero) {
    GameObject& zone = object("Zone", {0, 3, 0});
    box(zone, {2, 2, 2}, true);
    GameObject& floor = object("Floor", {0, 0, 0});
    box(floor, {2, 2, 2});
    steps(1);
    auto solid = world.raycast({0, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider->game_object().name(), "Floor");
    // The last argument lets triggers count. The zone's top is at 3 + 1 = 4, so the distance is 10
    // - 4 = 6; without it the ray went on to the floor.
    auto any = world.raycast({0, 10, 0}, {0, -1, 0}, 20, true);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->collider->game_object().name(), "Zone");
    EXPECT_NEAR(any->distance, 6, 1e-4f);

    // The floor fills y from -1 to 1, so this ray starts inside it and must report exactly 0, not
    // the distance to the far side.
    auto inside = world.raycast({0, 0.5f, 0}, {1, 0, 0}, 5);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0.0f);
}

TEST_F(RayTest, ReparentedCollidersJoinTheirNewBody) {
    GameObject& cart = object("Cart", {0, 0, 0});
    RigidBody& rb = body(cart);
    rb.isKinematic = true;
    box(cart, {0.5f, 0.5f, 0.5f});
    // A prop whose collider sits one level below the object that moves.
    GameObject& prop = object("Prop", {3, 0, 0});
    GameObject& part = object("Part", {3, 1, 0}, &prop);
    box(part);
    steps(1);
    auto hit = world.raycast({3, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, nullptr);

    // The prop has no body, so the part's collider must find the cart two levels up. The same ray
    // hits afterwards, so reparenting keeps the world position.
    prop.transform().set_parent(&cart.transform());
    steps(1);
    hit = world.raycast({3, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &rb);
    EXPECT_EQ(&hit->collider->game_object(), &part);

    // It now moves with the cart.
    cart.transform().set_position({0, 0, 5});
    steps(1);
    hit = world.raycast({3, 10, 5}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->game_object(), &part);
}

}  // namespace
}  // namespace hp::test
