// Rigid bodies and colliders: falling, resting, kinematic bodies, forces and
// field changes, and bodies and colliders changing at run time.

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <bit>

#include "physics_fixture.hpp"
#include "platform/physics/bullet_math.hpp"

namespace hp::test {
namespace {

// Each test builds its own scene with the fixture's builders, advances it in frames of 0.02 s and
// reads back transforms, velocities, ray hits or the world's build counters. Writes to fields,
// transforms and the hierarchy are mostly followed by a step before the check, because the step is
// where they are expected to take effect; the few checks made before a step are there to show that
// the change is visible at once. Both ray helpers look straight down, so a test tells bodies apart
// by giving them different x and z.
class BodyTest : public PhysicsTest {
  protected:
    // The body the first collider under the point belongs to, looking down.
    RigidBody* body_below(Vec3 point) {
        // The ray runs from 20 above the point to 20 below it. For a point at y = 0 it therefore
        // finds bodies up to y = 20, which covers the ones hung at y = 10.
        auto hit = world.raycast(point + Vec3{0, 20, 0}, {0, -1, 0}, 40);
        // Null has two meanings here: nothing was hit, or the collider that was hit has no body,
        // as with the ground. Use hit_below where the difference matters.
        return hit ? hit->body : nullptr;
    }
    std::optional<RaycastHit> hit_below(Vec3 point) {
        return world.raycast(point + Vec3{0, 20, 0}, {0, -1, 0}, 40);
    }
};

TEST_F(BodyTest, DroppedBoxComesToRestOnTheGround) {
    ground();
    RigidBody& rb = crate("Crate", {0, 3, 0});
    // These are 25 steps. The box has 2.5 m to fall before it touches, so it is still in the air
    // for the next two checks.
    seconds(0.5);
    EXPECT_LT(rb.transform().position().y, 2.0f);  // falling
    EXPECT_LT(rb.velocity.y, -2.0f);
    seconds(4);
    // The slab's top is at y = 0 and the box is 1 high, so its centre rests at 0.5; the tolerance
    // leaves room for the solver's contact depth.
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(rb.transform().position().x, 0.0f, 1e-3f);
    EXPECT_LT(rb.velocity.length(), 0.01f);
    EXPECT_TRUE(rb.is_sleeping());
}

TEST_F(BodyTest, KinematicBoxHoldsItsPlaceAndFollowsItsTransform) {
    ground();
    RigidBody& rb = crate("Lift", {0, 3, 0});
    rb.isKinematic = true;
    seconds(1);
    // Exact equality is intended: gravity must not move a kinematic body even by a rounding error.
    EXPECT_EQ(rb.transform().position(), (Vec3{0, 3, 0}));
    EXPECT_EQ(body_below({0, 0, 0}), &rb);

    rb.transform().set_position({6, 3, 0});
    steps(1);
    EXPECT_EQ(body_below({6, 0, 0}), &rb);
    EXPECT_EQ(body_below({0, 0, 0}), nullptr);  // the ground now

    // Moving into a resting box pushes it along.
    RigidBody& resting = crate("Resting", {10, 0.5f, 0});
    // The gap between the faces is 1 m (8.5 to 9.5), so the jump itself touches nothing. At y =
    // 0.6 the lift's underside is 0.1 above the ground, so only the other box can be in its way.
    rb.transform().set_position({8, 0.6f, 0});
    // Gives the other box time to settle, so that the push has to move a body that has been lying
    // still.
    seconds(2);
    for (int i = 0; i < 40; ++i) {
        rb.transform().translate({0.05f, 0, 0});
        steps(1);
    }
    // The 40 moves of 0.05 bring the lift to x = 10 and its leading face to 10.5. A box kept fully
    // ahead of it would be near 11, so 10.3 is a loose lower bound.
    EXPECT_GT(resting.transform().position().x, 10.3f);
    EXPECT_EQ(rb.transform().position().y, 0.6f);
}

// The velocity of a moving kinematic body is Bullet's own, to the last bit:
// a bare Bullet body put at the same poses and saved the same way is the
// reference, through straight runs, turns, a pause and a change of heading.
TEST_F(BodyTest, KinematicVelocityIsBulletsToTheBit) {
    using physics_detail::to_bt;
    ground();
    RigidBody& rb = crate("Walker", {0, 0.6f, 0});
    rb.isKinematic = true;
    steps(1);
    Transform& t = rb.transform();
    // With no motion state, saveKinematicState takes the pose last given to setWorldTransform
    // instead of fetching one.
    btDefaultMotionState* no_motion_state = nullptr;
    btBoxShape shape(btVector3(0.5f, 0.5f, 0.5f));
    btRigidBody reference(0, no_motion_state, &shape);
    reference.setCollisionFlags(reference.getCollisionFlags() |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
    reference.setWorldTransform(to_bt(t.local_rotation(), t.local_position()));
    // Bullet derives a kinematic velocity from the difference between this pose and the current
    // one. Left at the identity, the first step would report 0.6 / 0.02 = 30 m/s upwards.
    reference.setInterpolationWorldTransform(reference.getWorldTransform());
    // Comparing bits is stricter than comparing floats, since 0.0 == -0.0 holds for floats but
    // their bits differ.
    auto bits = [](Vec3 v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    float heading = 30;
    for (int i = 0; i < 120; ++i) {
        // Steps 30 to 59 turn by 3 degrees each, from 30 to 120. Steps 60 to 69 repeat one pose,
        // so the velocity has to drop to zero, and step 70 jumps to -45 while moving on.
        const bool turning = i >= 30 && i < 60, paused = i >= 60 && i < 70;
        if (turning) heading += 3;
        if (i == 70) heading = -45;
        t.set_rotation(Quat::euler(0, heading, 0));
        if (!paused) t.set_position(t.position() + t.forward() * 0.03f);
        reference.setWorldTransform(to_bt(t.local_rotation(), t.local_position()));
        // The time must equal the frame length used by steps(), because the pose difference is
        // divided by it.
        reference.saveKinematicState(0.02f);
        steps(1);
        // The pause must not put the body to sleep either, so this is checked at every step.
        ASSERT_FALSE(rb.is_sleeping()) << "step " << i;
        EXPECT_EQ(bits(rb.velocity), bits(physics_detail::to_hp(reference.getLinearVelocity())))
            << "step " << i;
        EXPECT_EQ(bits(rb.angularVelocity),
                  bits(physics_detail::to_hp(reference.getAngularVelocity())))
            << "step " << i;
    }
}

TEST_F(BodyTest, ForcesChangeTheVelocityByTheirMode) {
    struct Case {
        ForceMode mode;
        float expected_speed;  // of a 2 kg body after one step, for an argument of 10
    };
    // For 2 kg and a 0.02 s step the four results are 0.1, 0.2, 5 and 10 m/s. Only Force and
    // Impulse divide by the mass, and only Force and Acceleration scale with the step.
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        RigidBody& rb = crate("Free", {0, 0, 0}, 2);
        rb.useGravity = false;
        steps(1);
        rb.add_force({10, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(rb.velocity.x, c.expected_speed, 1e-4f) << static_cast<int>(c.mode);
        steps(1);  // a force lasts one step
        EXPECT_NEAR(rb.velocity.x, c.expected_speed, 1e-4f) << static_cast<int>(c.mode);
        // The next case puts its box at the same point, where a leftover one would collide with
        // it.
        engine.destroy(rb.game_object());
    }
}

TEST_F(BodyTest, AnyForceWakesASleepingBody) {
    ground();
    RigidBody& rb = crate("Crate", {0, 0.5f, 0});
    seconds(4);
    ASSERT_TRUE(rb.is_sleeping());
    // Acting for one step on 1 kg, 200 N gives about 200 * 0.02 = 4 m/s, less one step of gravity,
    // well above the 1 m/s asked for below.
    rb.AddForce({0, 200, 0});
    steps(1);
    EXPECT_FALSE(rb.is_sleeping());
    EXPECT_GT(rb.velocity.y, 1.0f);

    // Torque too, and a velocity written from outside.
    seconds(6);
    ASSERT_TRUE(rb.is_sleeping());
    rb.AddTorque({0, 50, 0});
    steps(1);
    EXPECT_GT(rb.angularVelocity.y, 0.5f);
    seconds(6);
    ASSERT_TRUE(rb.is_sleeping());
    // This is a plain field write with no call to announce it, so the step itself has to notice
    // the new value and wake the body.
    rb.velocity = {3, 0, 0};
    steps(1);
    EXPECT_GT(rb.transform().position().x, 0.03f);
}

TEST_F(BodyTest, DragSlowsByOneOverOnePlusDragTimesStep) {
    RigidBody& rb = crate("Free", {0, 0, 0});
    rb.useGravity = false;
    rb.drag = 2;
    rb.angularDrag = 0;
    rb.velocity = {10, 0, 0};
    steps(50);
    // Each step divides the speed by 1.04, so 50 steps leave about 1.41 of the original 10 m/s.
    // Angular drag and gravity are off to keep them out of the result.
    float expected = 10.0f * std::pow(1.0f / (1.0f + 2 * 0.02f), 50.0f);
    EXPECT_NEAR(rb.velocity.x, expected, expected * 1e-3f);
}

TEST_F(BodyTest, ConstraintsFreezeTheirAxes) {
    RigidBody& rb = crate("Free", {0, 0, 0});
    rb.useGravity = false;
    rb.constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation;
    rb.velocity = {5, 5, 0};
    rb.angularVelocity = {1, 2, 3};
    steps(10);
    // The frozen axis must stay at exactly zero, while the free one covers about 5 * 0.2 = 1 m in
    // the ten steps.
    EXPECT_EQ(rb.transform().position().x, 0.0f);
    EXPECT_GT(rb.transform().position().y, 0.5f);
    EXPECT_EQ(rb.angularVelocity, Vec3{});
    EXPECT_EQ(rb.transform().rotation(), Quat{});

    // Lifting the constraint frees the axis again.
    rb.constraints = RigidbodyConstraints::None;
    rb.velocity = {5, 0, 0};
    steps(10);
    EXPECT_GT(rb.transform().position().x, 0.5f);
}

TEST_F(BodyTest, ConstraintNamesCoverEveryCombination) {
    const EnumInfo& info = enum_info<RigidbodyConstraints>();
    // The values are bit sums: 80 is 16 + 64, and 112 adds 32 for the Y axis. A sum that has a
    // name of its own, such as 112, is reported by that name and not as a joined list.
    EXPECT_EQ(info.value_of("FreezeRotationX|FreezeRotationZ"), 80);
    EXPECT_EQ(info.value_of("FreezeRotation"), 112);
    EXPECT_EQ(info.name_of(112), "FreezeRotation");
    EXPECT_EQ(info.name_of(2 | 64), "FreezePositionX|FreezeRotationZ");
    // The flags are the bits 2 to 64, so the even numbers from 0 to 126 are exactly their 64
    // combinations.
    for (int v = 0; v <= 126; v += 2) EXPECT_TRUE(info.name_of(v)) << v;
}

TEST_F(BodyTest, TurningKinematicFreezesAMovingBodyInPlace) {
    ground();
    RigidBody& rb = crate("Slider", {0, 0.5f, 0});
    steps(5);
    rb.velocity = {6, 0, 0};
    steps(10);
    rb.isKinematic = true;
    // Taken before the next step, so any slide left over from the 6 m/s would show as a
    // difference.
    Vec3 here = rb.transform().position();
    seconds(2);
    EXPECT_EQ(rb.transform().position(), here);
    EXPECT_EQ(rb.velocity, Vec3{});
    // And dynamic again: it falls back under gravity from there.
    rb.transform().set_position(here + Vec3{0, 2, 0});
    rb.isKinematic = false;
    seconds(2);
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.03f);
}

TEST_F(BodyTest, WritingTheTransformOfADynamicBodyMovesIt) {
    RigidBody& rb = crate("Free", {0, 0, 0});
    rb.useGravity = false;
    rb.velocity = {1, 0, 0};
    steps(1);
    rb.transform().set_position({20, 0, 0});
    steps(1);
    // The written position replaces the one the first step reached, and the second step then adds
    // 1 * 0.02.
    EXPECT_NEAR(rb.transform().position().x, 20.02f, 1e-4f);
    EXPECT_EQ(body_below({20, 0, 0}), &rb);
    EXPECT_EQ(rb.velocity.x, 1.0f);  // the velocity is kept
}

TEST_F(BodyTest, TeleportPlacesABodyAtRest) {
    ground();
    RigidBody& rb = crate("Crate", {0, 5, 0});
    // Lets the box gain speed first; otherwise the zero velocity after the teleport would prove
    // nothing.
    seconds(0.5);
    teleport(rb, {10, 3, 0}, Quat::euler(0, 90, 0));
    EXPECT_EQ(rb.velocity, Vec3{});
    EXPECT_EQ(body_below({10, 0, 0}), &rb);  // at once, before any step
    steps(1);
    EXPECT_NEAR(rb.transform().position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(rb.transform().position().y, 3.0f, 0.02f);
    seconds(3);
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.03f);
}

TEST_F(BodyTest, CentreOfMassSetsWhereTheBodyTurns) {
    // A push through the object's origin turns the body only when its centre
    // of mass lies elsewhere.
    struct Case {
        Vec3 center_of_mass;
        bool turns;
    };
    for (const Case& c : {Case{{0, 0, 0}, false}, Case{{1.5f, 0, 0}, true}}) {
        GameObject& bar = object("Bar", {0, 5, 0});
        box(bar, {4, 0.2f, 0.2f});
        RigidBody& rb = body(bar, 10);
        rb.useGravity = false;
        rb.centerOfMass = c.center_of_mass;
        // The offset can simply be added because the bar is not rotated. The value is right before
        // the first step.
        EXPECT_EQ(rb.world_center_of_mass(), (Vec3{0, 5, 0} + c.center_of_mass));
        steps(1);
        rb.add_force_at_position({0, 0, 20}, bar.transform().position(), ForceMode::Impulse);
        steps(10);
        // The speed of the centre of mass is impulse over mass, 20 / 10 = 2, wherever the push is
        // applied; only the spin depends on the lever arm of 1.5 m.
        EXPECT_NEAR(rb.velocity.z, 2.0f, 1e-3f);
        EXPECT_EQ(rb.angularVelocity.length() > 0.1f, c.turns) << c.center_of_mass.x;
        engine.destroy(bar);
    }
}

TEST_F(BodyTest, RemovedBodyLeavesCollidersToNextBodyUpOrStatic) {
    GameObject& root = object("Root", {0, 10, 0});
    RigidBody& outer = body(root);
    box(root, {0.5f, 0.5f, 0.5f});
    GameObject& mid = object("Mid", {3, 10, 0}, &root);
    RigidBody& inner = body(mid);
    GameObject& leaf = object("Leaf", {3, 10, 2}, &mid);
    box(leaf);
    // Kinematic bodies stay at y = 10 without support, so the rays below keep finding them.
    for (RigidBody* rb : {&outer, &inner}) rb->isKinematic = true;
    steps(1);
    // A collider belongs to the nearest body at or above its object: the leaf to the middle one,
    // not the root. Its z of 2 keeps this ray clear of the root's own box.
    EXPECT_EQ(body_below({3, 0, 2}), &inner);
    EXPECT_EQ(body_below({0, 0, 0}), &outer);

    engine.destroy(inner);
    steps(1);
    EXPECT_EQ(body_below({3, 0, 2}), &outer);

    engine.destroy(outer);
    steps(1);
    auto hit = hit_below({3, 0, 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, nullptr);  // static now
    EXPECT_EQ(&hit->collider->game_object(), &leaf);
    EXPECT_NEAR(hit->point.y, 10.5f, 1e-3f);
}

TEST_F(BodyTest, CollidersCanBeDisabledAndRemovedAtRunTime) {
    GameObject& wall = object("Wall", {0, 0, 0});
    BoxCollider& c = box(wall);
    steps(1);
    // Without a hit to begin with, the misses below would pass for the wrong reason.
    ASSERT_TRUE(hit_below({}));
    struct Case {
        const char* what;
        std::function<void()> off, on;
    };
    const Case cases[] = {
        {"disable", [&] { c.set_enabled(false); }, [&] { c.set_enabled(true); }},
        {"deactivate", [&] { wall.set_active(false); }, [&] { wall.set_active(true); }},
    };
    for (const Case& k : cases) {
        k.off();
        steps(1);
        EXPECT_FALSE(hit_below({})) << k.what;
        k.on();
        steps(1);
        EXPECT_TRUE(hit_below({})) << k.what;
    }
    engine.destroy(c);
    EXPECT_FALSE(hit_below({}));  // no longer reported, even before the next step
    steps(1);
    EXPECT_FALSE(hit_below({}));
}

TEST_F(BodyTest, OnlyWhatChangedIsRebuilt) {
    ground();
    RigidBody& rb = crate("Crate", {0, 2, 0});
    GameObject& post = object("Post", {5, 1, 0});
    box(post, {1, 2, 1});
    seconds(1);
    // Taken after the first builds are done, so the counters should stand still from here on, also
    // while the crate comes to rest.
    PhysicsStats before = world.stats();
    seconds(2);
    EXPECT_EQ(world.stats().body_builds, before.body_builds);
    EXPECT_EQ(world.stats().static_builds, before.static_builds);

    // A static collider that moves keeps its Bullet object.
    post.transform().set_position({7, 1, 0});
    steps(1);
    EXPECT_EQ(world.stats().static_builds, before.static_builds);
    EXPECT_TRUE(hit_below({7, 0, 0}) &&
                hit_below({7, 0, 0})->collider->game_object().name() == "Post");

    // A changed field rebuilds that one body, once.
    rb.game_object().get_component<BoxCollider>()->size = {2, 2, 2};
    steps(5);
    // Five steps but one build: the new size must be remembered once applied, not seen as a change
    // again at each step.
    EXPECT_EQ(world.stats().body_builds, before.body_builds + 1);
    seconds(2);
    // The doubled box is rebuilt half a metre deep in the ground and has to be pushed out to its
    // new rest height of 1.
    EXPECT_NEAR(rb.transform().position().y, 1.0f, 0.03f);
}

TEST_F(BodyTest, RagDollHandOverDropsTheBones) {
    // A figure animated as one kinematic body, with kinematic bones of their own.
    ground();
    GameObject& figure = object("Figure", {0, 1, 0});
    RigidBody& root_body = body(figure, 60);
    root_body.isKinematic = true;
    auto& capsule = figure.add_component<CapsuleCollider>();
    capsule.height = 1.8f;
    capsule.radius = 0.3f;
    std::vector<RigidBody*> bones;
    for (int i = 0; i < 3; ++i) {
        // World positions, one metre apart in x, so the bones can fall without landing on each
        // other.
        Vec3 at{-1.0f + i, 0.5f + 0.5f * i, 0};
        GameObject& bone = object("Bone" + std::to_string(i), at, &figure);
        box(bone, {0.3f, 0.3f, 0.3f});
        RigidBody& rb = body(bone, 5);
        rb.isKinematic = true;
        bones.push_back(&rb);
    }
    seconds(1);
    for (int i = 0; i < 3; ++i)  // held by the animation
        EXPECT_EQ(bones[static_cast<std::size_t>(i)]->transform().position().y, 0.5f + 0.5f * i);

    engine.destroy(root_body);
    // Without its body the capsule would stay behind as a static collider around the middle bone,
    // so it has to go before the bones are let loose.
    engine.destroy(capsule);
    for (RigidBody* b : bones) b->isKinematic = false;
    seconds(3);
    for (RigidBody* b : bones) {
        EXPECT_NEAR(b->transform().position().y, 0.15f, 0.03f) << b->game_object().name();
        EXPECT_EQ(body_below(b->transform().position()), b);
    }
}

}  // namespace
}  // namespace hp::test
