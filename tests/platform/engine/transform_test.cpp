// Transform hierarchy and rotation maths.

#include <gtest/gtest.h>

#include <functional>

#include "engine_fixture.hpp"

namespace hp::test {
namespace {

constexpr float kEps = 1e-4f;

void expect_near(Vec3 got, Vec3 want, const std::string& what = {}) {
    EXPECT_NEAR(got.x, want.x, kEps) << what;
    EXPECT_NEAR(got.y, want.y, kEps) << what;
    EXPECT_NEAR(got.z, want.z, kEps) << what;
}

std::string str(Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, ChildFollowsItsParent) {
    GameObject& parent = object("Parent");
    GameObject& child = object("Child", &parent);
    Transform& p = parent.transform();
    Transform& c = child.transform();
    p.set_position({10, 0, 0});
    p.set_euler_angles({0, 90, 0});
    c.set_local_position({0, 0, 1});
    expect_near(c.position(), {11, 0, 0});
    expect_near(c.forward(), {1, 0, 0});
    p.set_local_scale({2, 2, 2});
    expect_near(c.position(), {12, 0, 0});
    // Setting the world position writes the local one back through the parent.
    c.set_position({10, 4, 0});
    expect_near(c.local_position(), {0, 2, 0});
    c.set_rotation(Quat::identity());
    expect_near(c.local_euler_angles(), {0, 270, 0});
}

// Scales and rotations compose level by level, even when a rotated object sits
// under a parent with an uneven scale.
TEST_F(TransformTest, WorldPointsComposeThroughEveryLevel) {
    GameObject& g = object("G");
    GameObject& p = object("P", &g);
    GameObject& c = object("C", &p);
    g.transform().set_local_scale({2, 1, 1});
    p.transform().set_local_euler_angles({0, 90, 0});
    c.transform().set_local_position({0, 0, 1});
    // C's point (0,0,1) in P is (1,0,0) after P's turn, then (2,0,0) after G's scale.
    expect_near(c.transform().position(), {2, 0, 0});

    g.transform().set_position({1, 2, 3});
    g.transform().set_euler_angles({30, 40, 50});
    p.transform().set_local_position({-1, 0.5f, 2});
    p.transform().set_local_scale({1, 3, 0.5f});
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.3f, -2, 5}, {-4, 4, 1}};
    for (Vec3 local : points) {
        Vec3 world = c.transform().transform_point(local);
        expect_near(c.transform().inverse_transform_point(world), local, str(local));
        // The same point reached one level at a time.
        Vec3 in_p = c.transform().local_position() +
                    c.transform().local_rotation() * scale(c.transform().local_scale(), local);
        expect_near(p.transform().transform_point(in_p), world, str(local));
    }
    // A world position set on the child reads back.
    c.transform().set_position({5, -1, 2});
    expect_near(c.transform().position(), {5, -1, 2});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPose) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    GameObject& o = object("O", &a);
    a.transform().set_position({1, 0, 0});
    b.transform().set_position({0, 5, 0});
    b.transform().set_euler_angles({0, 0, 90});
    b.transform().set_local_scale({2, 2, 2});
    o.transform().set_local_position({0, 1, 0});
    Vec3 world = o.transform().position();
    Quat rot = o.transform().rotation();

    o.transform().set_parent(&b.transform());
    expect_near(o.transform().position(), world);
    EXPECT_LT(angle_between(o.transform().rotation(), rot), 0.01f);
    expect_near(o.transform().lossy_scale(), {1, 1, 1});
    EXPECT_EQ(o.transform().parent(), &b.transform());
    EXPECT_EQ(a.transform().child_count(), 0);

    Vec3 local = o.transform().local_position();
    o.transform().set_parent(&a.transform(), false);
    expect_near(o.transform().local_position(), local);

    // No cycles: a parent cannot go under its own child.
    a.transform().set_parent(&o.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    // To the root, keeping the world position.
    o.transform().set_parent(nullptr);
    EXPECT_EQ(engine.root_objects(), (std::vector<GameObject*>{&a, &b, &o}));
    expect_near(o.transform().position(), local + Vec3{1, 0, 0});
}

TEST_F(TransformTest, ChangeStampsTellWhatMovedUpTheChain) {
    GameObject& root = object("Root");
    GameObject& mid = object("Mid", &root);
    GameObject& leaf = object("Leaf", &mid);
    GameObject& other = object("Other");
    Transform& r = root.transform();
    Transform& m = mid.transform();
    Transform& l = leaf.transform();
    r.set_position({1, 2, 3});
    l.set_local_rotation(Quat::euler(0, 30, 0));
    struct Case {
        const char* what;
        std::function<void()> change;
        bool leaf_moves, mid_moves;
    };
    const Case cases[] = {
        {"same values again",
         [&] {
             r.set_position({1, 2, 3});
             l.set_local_rotation(Quat::euler(0, 30, 0));
             m.set_local_scale({1, 1, 1});
         },
         false, false},
        {"the root's rotation",
         [&] {
             r.set_euler_angles({0, 10, 0});
         },
         true, true},
        {"the leaf's own position",
         [&] {
             l.set_local_position({0, 1, 0});
         },
         true, false},
        {"the middle's scale",
         [&] {
             m.set_local_scale({2, 2, 2});
         },
         true, true},
        {"rotate",
         [&] {
             l.rotate({5, 0, 0});
         },
         true, false},
        {"an unrelated object",
         [&] {
             other.transform().set_position({5, 0, 0});
         },
         false, false},
        {"a new parent, world pose kept", [&] { m.set_parent(&other.transform()); }, true, true},
    };
    for (const Case& c : cases) {
        const std::uint64_t tick = engine.transform_tick();
        c.change();
        EXPECT_EQ(l.changed_since(tick), c.leaf_moves) << c.what;
        EXPECT_EQ(m.changed_since(tick), c.mid_moves) << c.what;
        EXPECT_FALSE(l.changed_since(engine.transform_tick())) << c.what;
    }
    // A new object counts as changed for anyone who looked before it existed.
    const std::uint64_t tick = engine.transform_tick();
    EXPECT_TRUE(object("New").transform().changed_since(tick));
}

// A change marks the descendants once per reading of the clock; readers of
// older and newer ticks must all still see every change below them.
TEST_F(TransformTest, StampsReachOlderReadersAndLaterChildren) {
    Transform& r = object("Root").transform();
    Transform& m = object("Mid", &r.game_object()).transform();
    Transform& l = object("Leaf", &m.game_object()).transform();
    Transform& n = object("Loose").transform();
    const std::uint64_t old_tick = engine.transform_tick();
    r.set_position({1, 0, 0});
    const std::uint64_t new_tick = engine.transform_tick();
    r.set_position({2, 0, 0});
    r.set_position({3, 0, 0});  // before any read: the walk down stops at once
    m.set_local_position({0, 1, 0});
    EXPECT_TRUE(l.changed_since(old_tick));
    EXPECT_TRUE(l.changed_since(new_tick));
    // Put under a stamped parent, then the root moves after a new read.
    n.set_parent(&l, false);
    EXPECT_TRUE(n.changed_since(new_tick));
    const std::uint64_t later = engine.transform_tick();
    EXPECT_FALSE(n.changed_since(later));
    r.set_position({4, 0, 0});
    EXPECT_TRUE(n.changed_since(later));
    EXPECT_TRUE(n.changed_since(old_tick));
    // A sibling's change reaches neither the parent nor the other child.
    Transform& s = object("Sibling", &m.game_object()).transform();
    const std::uint64_t quiet = engine.transform_tick();
    s.set_local_position({0, 0, 1});
    EXPECT_FALSE(l.changed_since(quiet));
    EXPECT_FALSE(m.changed_since(quiet));
    EXPECT_TRUE(s.changed_since(quiet));
}

TEST_F(TransformTest, FindByPath) {
    GameObject& canvas = object("Canvas");
    GameObject& menu = object("FinishMenu", &canvas);
    GameObject& button = object("Next", &menu);
    GameObject& other = object("Other", &canvas);
    EXPECT_EQ(canvas.find("FinishMenu/Next"), &button);
    EXPECT_EQ(button.find(".."), &menu);
    EXPECT_EQ(button.find("../../Other"), &other);
    EXPECT_EQ(menu.find("."), &menu);
    EXPECT_EQ(canvas.find("Missing"), nullptr);
    EXPECT_EQ(engine.find("Canvas/FinishMenu/Next"), &button);
    EXPECT_EQ(button.path(), "Canvas/FinishMenu/Next");
    EXPECT_EQ(canvas.transform().child(1), &other.transform());
    EXPECT_EQ(canvas.transform().child(2), nullptr);
    EXPECT_EQ(other.transform().sibling_index(), 1);
    EXPECT_TRUE(button.transform().is_child_of(canvas.transform()));
    EXPECT_FALSE(canvas.transform().is_child_of(button.transform()));
    menu.set_active(false);
    EXPECT_EQ(engine.find("Canvas/FinishMenu/Next"), nullptr);  // find skips inactive
    EXPECT_EQ(engine.find_path("Canvas/FinishMenu/Next"), &button);
}

// Euler angles apply z first, then x, then y, about the fixed axes.
TEST(RotationTest, EulerAppliesZThenXThenY) {
    auto about = [](Vec3 axis, float deg, Vec3 v) { return Quat::axis_angle(axis, deg) * v; };
    EXPECT_NEAR((Quat::euler({90, 90, 0}) * Vec3{1, 0, 0}).z, -1, kEps);
    expect_near(Quat::euler({90, 0, 0}) * Vec3::forward(), {0, -1, 0});
    expect_near(Quat::euler({0, 90, 0}) * Vec3::forward(), {1, 0, 0});
    expect_near(Quat::euler({0, 0, 90}) * Vec3::right(), {0, 1, 0});
    const Vec3 angles[] = {{90, 90, 0}, {30, 60, 90}, {-45, 10, 200}, {0, 180, 45}, {89, 1, 2}};
    const Vec3 vectors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5f, -2, 3}};
    for (Vec3 e : angles)
        for (Vec3 v : vectors) {
            Vec3 by_hand =
                about(Vec3::up(), e.y, about(Vec3::right(), e.x, about(Vec3::forward(), e.z, v)));
            expect_near(Quat::euler(e) * v, by_hand, str(e) + " on " + str(v));
        }
}

TEST(RotationTest, ToEulerRoundTrips) {
    struct Case {
        Vec3 in;
        Vec3 out;  // in [0, 360)
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{30, 0, 0}, {30, 0, 0}},
        {{0, 45, 0}, {0, 45, 0}},         {{0, 0, 60}, {0, 0, 60}},
        {{10, 20, 30}, {10, 20, 30}},     {{-30, -40, -50}, {330, 320, 310}},
        {{45, 180, 270}, {45, 180, 270}}, {{80, 300, 10}, {80, 300, 10}},
        {{0, 359, 0}, {0, 359, 0}},       {{360, 720, -360}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Quat q = Quat::euler(c.in);
        Vec3 e = q.to_euler();
        expect_near(e, c.out, str(c.in));
        EXPECT_LT(angle_between(Quat::euler(e), q), 0.01f) << str(c.in);
    }
    // Straight up or down the decomposition is not unique; the rotation still is.
    for (Vec3 in : {Vec3{90, 30, 0}, Vec3{90, 30, 20}, Vec3{-90, 10, 40}, Vec3{270, 0, 0}}) {
        Quat q = Quat::euler(in);
        EXPECT_LT(angle_between(Quat::euler(q.to_euler()), q), 0.05f) << str(in);
    }
    // Angles outside the usual ranges land back in [0, 360).
    Vec3 odd = Quat::euler({100, 0, 0}).to_euler();  // the same as (80, 180, 180)
    expect_near(odd, {80, 180, 180});
}

TEST(RotationTest, LookRotationAndSlerp) {
    const Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {-3, 0.2f, 4}};
    for (Vec3 d : dirs) {
        Quat q = Quat::look_rotation(d);
        expect_near(q * Vec3::forward(), d.normalized(), str(d));
        if (std::fabs(d.normalized().y) < 0.99f) {  // up stays up where it can
            EXPECT_NEAR((q * Vec3::right()).y, 0, kEps) << str(d);
        }
    }
    Quat a = Quat::euler({0, 0, 0}), b = Quat::euler({0, 90, 0});
    EXPECT_NEAR(angle_between(slerp(a, b, 0.5f), Quat::euler({0, 45, 0})), 0, 0.01f);
    EXPECT_NEAR(angle_between(a, b), 90, 0.01f);
    EXPECT_NEAR(angle_between(slerp(a, b, 2.0f), b), 0, 0.01f);  // t is clamped
}

}  // namespace
}  // namespace hp::test
