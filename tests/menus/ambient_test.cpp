// The ambient motion helpers: rates over game time, the axes they turn and
// move about, the parallax offset and the fly-out handler's removal.

#include <gtest/gtest.h>

#include "menus/effect_move_by.hpp"
#include "menus/effect_rotate.hpp"
#include "menus/fly_out_end_handler.hpp"
#include "menus/ground_rotate.hpp"
#include "menus/parallax.hpp"
#include "menus/rotator.hpp"
#include "menus_fixture.hpp"
#include "platform/engine/animation.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::test {
namespace {

// Compares the angle between the two rotations instead of their Euler angles, since different
// Euler triples can describe the same rotation. The angles are printed only to help read a
// failure.
void expect_rotation(const Quat& got, const Quat& want, const char* what) {
    EXPECT_LT(angle_between(got, want), 0.01f)
        << what << ": " << got.to_euler().x << ", " << got.to_euler().y << ", " << got.to_euler().z;
}
// The tolerance absorbs the rounding that builds up when a move is summed over several frames.
void expect_near(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

using AmbientTest = MenusTest;

// The expected value multiplies the turn on the right of the tilt, which applies it about the
// object's own axes. With the factors swapped it would be a turn about the parent's axes, and the
// 40 degree tilt makes the two differ.
TEST_F(AmbientTest, RotatorTurnsAboutItsOwnAxes) {
    const Quat tilt = Quat::euler(0, 0, 40);
    struct Case {
        Vec3 dir;
        float speed;
        Quat after_one_second;
    };
    // The angle is direction times speed times seconds, and the direction is not normalised: 0.5
    // times -60 gives -30 degrees after one second. A zero direction gives no turn.
    const Case cases[] = {
        {{0, 1, 0}, 100, tilt * Quat::euler(0, 100, 0)},
        {{0, 0, 0}, 100, tilt},
        {{1, 0, 0}, 20, tilt * Quat::euler(20, 0, 0)},
        {{0, 0.5f, 0}, -60, tilt * Quat::euler(0, -30, 0)},
    };
    for (const Case& c : cases) {
        GameObject& o = object("Spinner");
        o.transform().set_local_rotation(tilt);
        Rotator& r = o.add_component<Rotator>();
        r.dir = c.dir;
        r.speed = c.speed;
        engine.frame(0);  // starts without time passing
        frames(4);
        expect_rotation(o.transform().rotation(), c.after_one_second, "one second");
        engine.destroy(o);
    }
}

TEST_F(AmbientTest, MotionStopsWhenGameTimeStops) {
    GameObject& spinner = object("Spinner");
    spinner.add_component<Rotator>().dir = {0, 1, 0};
    GameObject& mover = object("Mover");
    mover.add_component<EffectMoveBy>().moveby = {1, 0, 0};
    GameObject& turntable = object("Turntable");
    turntable.add_component<GroundRotate>();
    // Lets the three objects start and move once, so that the values recorded next come from
    // running components.
    frames(1);
    const Quat spin = spinner.transform().rotation();
    const Vec3 at = mover.transform().position();
    const Quat turn = turntable.transform().rotation();
    engine.set_time_scale(0);
    frames(8);
    expect_rotation(spinner.transform().rotation(), spin, "rotator");
    expect_near(mover.transform().position(), at, "mover");
    expect_rotation(turntable.transform().rotation(), turn, "ground rotate");
    // Four frames are one real second, so half speed moves the object 0.5 of its one unit.
    engine.set_time_scale(0.5);
    frames(4);  // half a second of game time
    expect_near(mover.transform().position(), at + Vec3{0.5f, 0, 0}, "mover at half speed");
}

// The turn is multiplied on the left, which makes it a turn about the world's vertical. The tilts
// of parent and object would give another result if the turn used either one's own up axis.
TEST_F(AmbientTest, GroundRotateTurnsAboutWorldUpWhenTilted) {
    GameObject& parent = object("Tilted parent");
    parent.transform().set_local_rotation(Quat::euler(0, 0, 25));
    GameObject& o = object("Turntable", &parent);
    o.transform().set_local_rotation(Quat::euler(30, 0, 0));
    GroundRotate& g = o.add_component<GroundRotate>();
    engine.frame(0);  // start, without time passing
    EXPECT_EQ(g.localTransform.get(), &o.transform());
    const Quat before = o.transform().rotation();
    frames(72);  // 18 s at 5 degrees per second
    expect_rotation(o.transform().rotation(), Quat::axis_angle(Vec3::up(), 90) * before,
                    "90 degrees about world up");
    EXPECT_NEAR(o.transform().up().y, (before * Vec3::up()).y, 1e-4)
        << "the tilt against the vertical is kept";
}

// The offset is the start offset plus 0.5 times the time since the application started, not since
// the image appeared. At 2.25 s that is 1.125, or 2.125 with a start offset of 1, so values above
// 1 are not wrapped.
TEST_F(AmbientTest, ParallaxScrollsFromTheApplicationsStartTime) {
    frames(8);  // 2 s pass before the images appear
    auto clouds = material("Clouds");
    auto hills = material("Hills");
    GameObject& a = object("Clouds");
    a.add_component<Image>().material = clouds;
    Parallax& pa = a.add_component<Parallax>();
    GameObject& b = object("Hills");
    b.add_component<Image>().material = hills;
    Parallax& pb = b.add_component<Parallax>();
    pb.start_offset = 1;
    GameObject& bare = object("NoImage");
    Parallax& pc = bare.add_component<Parallax>();
    frames(1);  // time 2.25
    EXPECT_FLOAT_EQ(pa.offset.x, 0.5f * 2.25f);
    EXPECT_FLOAT_EQ(pa.offset.y, 0);
    EXPECT_FLOAT_EQ(pb.offset.x, 1 + 0.5f * 2.25f);
    EXPECT_FLOAT_EQ(pc.offset.x, pa.offset.x) << "no image: the offset still moves";
    EXPECT_EQ(clouds->mainTextureOffset, pa.offset);
    EXPECT_EQ(hills->mainTextureOffset, pb.offset);

    // A later image with the same settings shows the same offset at once.
    GameObject& late = object("Late clouds");
    auto mist = material("Mist");
    late.add_component<Image>().material = mist;
    late.add_component<Parallax>();
    frames(1);
    // Holds only because the offset comes from the common clock. An offset summed from each
    // image's own start would leave the late one behind.
    EXPECT_EQ(mist->mainTextureOffset, clouds->mainTextureOffset);

    // The image is looked up every frame: one added later is scrolled too.
    auto sky = material("Sky");
    bare.add_component<Image>().material = sky;
    frames(1);
    EXPECT_EQ(sky->mainTextureOffset, pc.offset);
}

// Both effects pick up their transform and renderer when they are added, so a renderer has to be
// on the object before the effect. The mover has none and its reference stays empty.
TEST_F(AmbientTest, EffectsMoveAndTurnAlongTheirOwnAxes) {
    GameObject& mover = object("Mover");
    mover.transform().set_local_rotation(Quat::euler(0, 90, 0));
    mover.transform().set_local_scale({3, 3, 3});
    EffectMoveBy& m = mover.add_component<EffectMoveBy>();
    m.moveby = {0, 0, 2};
    EXPECT_EQ(m.singleTransform.get(), &mover.transform()) << "taken at creation";
    EXPECT_FALSE(m.singleRenderer);

    GameObject& spinner = object("Spinner");
    spinner.add_component<MeshRenderer>();
    spinner.transform().set_local_rotation(Quat::euler(90, 0, 0));
    EffectRotate& r = spinner.add_component<EffectRotate>();
    r.rotation = {0, 45, 0};
    EXPECT_TRUE(r.singleRenderer);

    engine.frame(0);
    frames(4);
    // Forward of a yaw of 90 degrees is world +x; the scale does not stretch the move.
    expect_near(mover.transform().position(), {2, 0, 0}, "one second along own forward");
    expect_rotation(spinner.transform().rotation(), Quat::euler(90, 0, 0) * Quat::euler(0, 45, 0),
                    "45 degrees about own up");
}

// Builds a panel with an animated plane and a handler beside it. The handler is asked to remove
// its own object two seconds after the fly-out ends.
class FlyOutTest : public MenusTest {
  protected:
    FlyOutTest() {
        // The scene is registered with a builder so that loading "menu" again gives a fresh panel,
        // which the tests need once a handler has removed itself.
        engine.register_scene("menu", [this](Engine&) { build(); });
        engine.load_scene_now("menu");
        frames(1);
    }
    void build() {
        GameObject& panel = object("Panel");
        GameObject& plane = object("Plane", &panel);
        Animation& animation = plane.add_component<Animation>();
        animation.clip = engine.service<Assets>().get<AnimationClip>("fly_in");
        GameObject& handler_object = object("Handler", &panel);
        // Set again on each load, so the member points at the handler of the newest scene.
        handler = &handler_object.add_component<FlyOutEndHandler>();
        handler->animatedObject = plane;
    }
    // Looks the object up by path because the raw pointer is not cleared when the handler's object
    // is removed.
    bool handler_exists() { return engine.find_path("Panel/Handler") != nullptr; }
    FlyOutEndHandler* handler = nullptr;
};

TEST_F(FlyOutTest, PlaysClipAndRemovesItselfAfterTwoSeconds) {
    GameObject* plane = engine.find_path("Panel/Plane");
    // Called by its name, the way an animation event would reach it, so the test also covers the
    // registration of that name.
    call(*handler, "FlyOutEnded");
    ASSERT_EQ(plane->get_component<Animation>()->played().size(), 1u);
    EXPECT_EQ(plane->get_component<Animation>()->played()[0].clip, "fly_in");
    frames(7);  // 1.75 s
    EXPECT_TRUE(handler_exists());
    frames(1);  // 2 s
    EXPECT_FALSE(handler_exists());
    EXPECT_TRUE(engine.find_path("Panel/Plane")) << "only its own object goes";
}

// The two-second removal must not depend on the plane or on anything being visible. Hiding the
// panel also hides the handler inside it, and the removal still has to happen on time.
TEST_F(FlyOutTest, RemovedWhateverHappensToTheAnimation) {
    struct Case {
        const char* what;
        bool before_the_event;
        // A plain function pointer is enough because the lambdas capture nothing and receive all
        // they need as arguments.
        void (*act)(Engine&, GameObject& plane, GameObject& panel);
    };
    const Case cases[] = {
        {"destroyed first", true,
         [](Engine& e, GameObject& plane, GameObject&) { e.destroy(plane); }},
        {"destroyed", false, [](Engine& e, GameObject& plane, GameObject&) { e.destroy(plane); }},
        {"hidden", false, [](Engine&, GameObject& plane, GameObject&) { plane.set_active(false); }},
        {"parent hidden", false,
         [](Engine&, GameObject&, GameObject& panel) { panel.set_active(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.load_scene_now("menu");
        frames(1);
        GameObject& plane = *engine.find_path("Panel/Plane");
        GameObject& panel = *engine.find_path("Panel");
        // Acting before the event means the handler finds its plane already destroyed when it is
        // asked to play the clip.
        if (c.before_the_event) c.act(engine, plane, panel);
        handler->FlyOutEnded();
        if (!c.before_the_event) c.act(engine, plane, panel);
        frames(7);
        EXPECT_TRUE(handler_exists());
        frames(1);
        EXPECT_FALSE(handler_exists());
    }
}

// The wait counts game time, so 20 frames at scale 0 use up none of it and the full 8 frames are
// still needed afterwards.
TEST_F(FlyOutTest, PauseHoldsRemovalAndLoadDropsIt) {
    handler->FlyOutEnded();
    engine.set_time_scale(0);
    frames(20);
    EXPECT_TRUE(handler_exists());
    engine.set_time_scale(1);
    frames(8);
    EXPECT_FALSE(handler_exists());

    engine.load_scene_now("menu");
    frames(1);
    handler->FlyOutEnded();
    // Half of the wait has passed when the scene is loaded again. A removal that outlived the load
    // would fire within the next 8 frames, and the new handler has to survive them.
    frames(4);
    engine.load_scene_now("menu");
    frames(8);
    EXPECT_TRUE(handler_exists()) << "the new scene's handler was never asked";
}

}  // namespace
}  // namespace hp::test
