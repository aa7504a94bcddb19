// What a pointer reaches: labels and decorative images let it through to the
// control under them, blockers stop it, and a control's own caption counts as
// the control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui_events.hpp"
#include "platform/engine/ui_pointer.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

enum class Over { Label, Image, Blocker, InactiveBlocker, BarePanel, Button, Slider };

struct OverCase {
    const char* what;
    Over over;
    bool child;           // the widget over the button is the button's child
    const char* hit;      // the object that takes the press ("" none)
    const char* blocker;  // the blocker that stops it ("" none)
    int play_clicks;
};

class Pointing : public ServicesTest {
  protected:
    GameObject& add_over(Over kind, GameObject* parent) {
        GameObject& o = widget("Over", {120, 110, 300, 40}, parent);
        switch (kind) {
            case Over::Label:
                o.add_component<Text>().text = "Play";
                break;
            case Over::Image:
                o.add_component<Image>();
                break;
            case Over::Blocker:
            case Over::InactiveBlocker:
                // Written as a scene file writes it.
                set_field(o.add_component<Image>(), "Image", "raycastTarget", "true");
                if (kind == Over::InactiveBlocker) o.set_active(false);
                break;
            case Over::BarePanel:
                break;
            case Over::Button:
                o.add_component<Button>();
                break;
            case Over::Slider:
                o.add_component<Slider>();
                break;
        }
        return o;
    }
};

TEST_F(Pointing, OverAButtonLabelsPassAndBlockersStop) {
    const std::vector<OverCase> cases = {
        {"a label over the button", Over::Label, false, "Play", "", 1},
        {"a decorative image over it", Over::Image, false, "Play", "", 1},
        {"a bare panel over it", Over::BarePanel, false, "Play", "", 1},
        {"a blocker over it", Over::Blocker, false, "", "Over", 0},
        {"an inactive blocker over it", Over::InactiveBlocker, false, "Play", "", 1},
        {"another button over it", Over::Button, false, "Over", "", 0},
        {"a slider over it", Over::Slider, false, "Over", "", 0},
        {"its caption, a child reaching past its edge", Over::Label, true, "Play", "", 1},
        {"an image of its own", Over::Image, true, "Play", "", 1},
        {"a blocker of its own counts as the button", Over::Blocker, true, "Play", "", 1},
    };
    for (const OverCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (GameObject* o : engine.all_objects()) engine.destroy(*o);
        frames(1);
        widget("Background", {0, 0, 1280, 720}).add_component<Image>().raycastTarget = true;
        GameObject& play = widget("Play", {100, 100, 200, 80});
        int clicks = 0;
        play.add_component<Button>().onClick.add("count", [&] { ++clicks; });
        add_over(c.over, c.child ? &play : nullptr);
        frames(1);

        // Over both, and where only the widget over the button is.
        PointerHit hit = pointer_hit(engine, {150, 130});
        EXPECT_EQ(hit.control ? hit.control->name() : "", c.hit);
        EXPECT_EQ(hit.blocker ? hit.blocker->name() : "", c.blocker);
        input().pointer_down({150, 130});
        frames(1);
        input().pointer_up({150, 130});
        frames(1);
        EXPECT_EQ(clicks, c.play_clicks);

        // Past the button's edge, a child still counts as the button; the
        // background behind everything stops what nothing else takes.
        PointerHit past = pointer_hit(engine, {400, 130});
        std::string expected = c.child ? "Play" : (std::string(c.hit) == "Over" ? "Over" : "");
        EXPECT_EQ(past.control ? past.control->name() : "", expected);
        if (expected.empty()) {
            EXPECT_NE(past.blocker, nullptr);
        }
    }
}

TEST_F(Pointing, ReleaseOverANewBlockerClicksNothing) {
    GameObject& play = widget("Play", {100, 100, 200, 80});
    int clicks = 0;
    play.add_component<Button>().onClick.add("count", [&] { ++clicks; });
    GameObject& dim = widget("Dim", {0, 0, 1280, 720});
    dim.add_component<Image>().raycastTarget = true;
    dim.set_active(false);
    frames(1);
    input().pointer_down({150, 130});
    frames(1);
    dim.set_active(true);  // a dialog opened while the button was held
    input().pointer_up({150, 130});
    frames(1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace hp::test
