// The clip-end event: its calls run once each time the clip on its object
// stops playing after it played, and never for a clip that did not play.

#include "menus/animation_end_event.hpp"

#include <gtest/gtest.h>

#include "menus_fixture.hpp"
#include "platform/engine/animation.hpp"

namespace hp::test {
namespace {

using AnimationEndEventTest = MenusTest;

TEST_F(AnimationEndEventTest, RunsOnceAtEachEndOfTheClip) {
    struct Case {
        const char* what;
        void (*act)(Animation&);  // after 0.5 s of a clip of 1 s
        int ends_after_half_a_second, ends_after_two_seconds;
    };
    const Case cases[] = {
        {"runs out", [](Animation&) {}, 0, 1},
        {"stopped", [](Animation& a) { a.Stop(); }, 1, 1},
        {"played again", [](Animation& a) { a.Play(); }, 0, 1},
        {"component switched off", [](Animation& a) { a.set_enabled(false); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = object("Flyer");
        Animation& animation = o.add_component<Animation>();
        animation.clip = std::make_shared<AnimationClip>(AnimationClip{"fly", 1.0});
        AnimationEndEvent& event = o.add_component<AnimationEndEvent>();
        int ends = 0;
        event.onEnd.add("count", [&ends] { ++ends; });
        frames(1);
        EXPECT_EQ(ends, 0) << "nothing played yet";
        ASSERT_TRUE(animation.Play());
        frames(2);
        c.act(animation);
        frames(1);
        EXPECT_EQ(ends, c.ends_after_half_a_second);
        frames(6);
        EXPECT_EQ(ends, c.ends_after_two_seconds);
        if (animation.is_active_and_enabled()) {
            animation.Play();
            frames(5);
            EXPECT_EQ(ends, c.ends_after_two_seconds + 1) << "a second play ends again";
        }
        engine.destroy(o);
        frames(1);
    }
}

}  // namespace
}  // namespace hp::test
