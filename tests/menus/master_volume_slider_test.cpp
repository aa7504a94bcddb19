// A volume slider that also sets the master volume, and shows it again each
// time it is shown, without calling its own bound calls.

#include <gtest/gtest.h>

#include "menus/ayar.hpp"
#include "menus/master_volume_slider.hpp"
#include "menus_fixture.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::test {
namespace {

// Builds a hidden settings panel with a volume slider whose bound call sets the music volume. That
// volume then tells the tests whether the slider notified its listeners.
class MasterVolumeSliderTest : public MenusTest {
  protected:
    MasterVolumeSliderTest() {
        engine.begin_batch();
        panel = &object("Settings", nullptr, false);
        settings = &panel->add_component<ayar>();
        GameObject& volume = object("Volume", panel);
        slider = &volume.add_component<Slider>();
        // Set before the listener is added and without notifying, so the slider starts at 1 with
        // no call made.
        slider->set_value_without_notify(1);
        slider->add_listener(*settings, [this](float v) { settings->setvolume(v); });
        volume.add_component<MasterVolumeSlider>();
        engine.end_batch();
    }
    GameObject* panel = nullptr;
    ayar* settings = nullptr;
    Slider* slider = nullptr;
};

TEST_F(MasterVolumeSliderTest, DragSetsMasterAndMusicVolume) {
    panel->set_active(true);
    frames(1);
    // Each value differs from the one before, so each is a real change, and both ends of the range
    // are included.
    for (float v : {0.3f, 0.0f, 1.0f, 0.55f}) {
        slider->set_value(v);
        EXPECT_FLOAT_EQ(app().master_volume(), v);
        EXPECT_FLOAT_EQ(settings->musicvolume, v) << "the slider's own calls still run";
    }
}

TEST_F(MasterVolumeSliderTest, ShownAgainReadsMasterSilently) {
    app().set_master_volume(0.4f);
    panel->set_active(true);
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_FLOAT_EQ(settings->musicvolume, 1) << "the music volume starts at 1 with the panel";
    panel->set_active(false);
    app().set_master_volume(0.8f);
    panel->set_active(true);
    // No frame runs after the panel is shown, so the slider must be refreshed by the switching on
    // itself.
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_FLOAT_EQ(app().master_volume(), 0.8f);
}

TEST(MasterVolume, KeptWithinZeroToOne) {
    Engine engine;
    App& app = engine.service<App>();
    // NaN fails every ordered comparison, so a clamp built on < and > alone could let it through;
    // here it must end as 1.
    const std::pair<float, float> cases[] = {
        {0.25f, 0.25f}, {-0.5f, 0}, {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (auto [given, kept] : cases) {
        app.set_master_volume(given);
        EXPECT_FLOAT_EQ(app.master_volume(), kept) << given;
    }
}

}  // namespace
}  // namespace hp::test
