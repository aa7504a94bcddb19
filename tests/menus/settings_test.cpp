// The settings panel: the music volume applied every frame, the quality
// levels and erasing the save.

#include <gtest/gtest.h>

#include "menus/ayar.hpp"
#include "menus_fixture.hpp"
#include "platform/engine/audio.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

class SettingsTest : public MenusTest {
  protected:
    // Everything is linked within one batch and no frame is run, so each test decides what happens
    // before the first one. The Other player is deliberately left unlinked.
    SettingsTest() {
        engine.begin_batch();
        GameObject& panel = object("Settings");
        settings = &panel.add_component<ayar>();
        music = &object("Music").add_component<AudioSource>();
        music2 = &object("Music2").add_component<AudioSource>();
        other = &object("Other").add_component<AudioSource>();
        settings->muzik = music;
        settings->muzik2 = music2;
        engine.end_batch();
    }
    ayar* settings = nullptr;
    AudioSource* music = nullptr;
    AudioSource* music2 = nullptr;
    AudioSource* other = nullptr;
};

TEST_F(SettingsTest, VolumeWinsOverOtherWritersEveryFrame) {
    // Nothing has called setvolume yet, so the panel's starting volume of 1 replaces this 0.3 on
    // the next frame.
    music->set_volume(0.3f);
    frames(1);
    EXPECT_FLOAT_EQ(music->volume(), 1);
    EXPECT_FLOAT_EQ(music2->volume(), 1);

    settings->setvolume(0.25f);
    // Written after setvolume but before the frame, and still lost: the volume is applied again in
    // each frame, not just when it changes.
    music->set_volume(0.9f);
    frames(1);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(music2->volume(), 0.25f);
    EXPECT_FLOAT_EQ(other->volume(), 1) << "only the panel's two players follow it";

    // Zero is a real volume and silences both players; it is not taken as unset.
    settings->setvolume(0);
    frames(1);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    EXPECT_FLOAT_EQ(music2->volume(), 0);
}

TEST_F(SettingsTest, VolumeIsKeptWithinZeroToOne) {
    for (auto [given, kept] : {std::pair{0.5f, 0.5f}, {1.5f, 1.0f}, {-1.0f, 0.0f}, {1.0f, 1.0f}}) {
        settings->setvolume(given);
        // The limit is applied inside setvolume, before any frame runs: 1.5 is kept as 1 and -1 as
        // 0.
        EXPECT_FLOAT_EQ(settings->musicvolume, kept) << given;
        frames(1);
        EXPECT_FLOAT_EQ(music->volume(), kept) << given;
    }
}

TEST_F(SettingsTest, AMissingPlayerLeavesTheOtherOneControlled) {
    // The panel's muzik link is not cleared here, so its update must skip the destroyed player and
    // still go on to muzik2. The music pointer must not be used after this.
    engine.destroy(music->game_object());
    settings->setvolume(0.5f);
    frames(2);
    EXPECT_FLOAT_EQ(music2->volume(), 0.5f);
}

TEST_F(SettingsTest, QualityControlsPutTheirLevelInForceAtOnce) {
    const std::pair<const char*, int> cases[] = {{"low", 0}, {"yuksek", 2}, {"med", 1}};
    for (auto [op, level] : cases) {
        // No frame is run between the call and the checks, so the level has to change within the
        // operation itself.
        call(*settings, op);
        EXPECT_EQ(app().quality_level(), level) << op;
        EXPECT_EQ(app().quality().name, app().quality_presets()[level].name) << op;
    }
}

TEST_F(SettingsTest, DeleteErasesEveryKeyWithoutFlushing) {
    store().set_int(keys::kCoins, 5000);
    store().set_int(keys::kFirstRun, keys::kOwned);
    store().set_string(keys::kUsername, "TRUCKER");
    store().set_float(keys::truck_minutes(0), 1.5f);
    // Saving first brings the pending count to 0, so the count checked at the end can only come
    // from the erase.
    store().save();
    call(*settings, "delete");
    EXPECT_TRUE(store().keys().empty());
    // A key that is gone reads as 0, the same as one that was never written.
    EXPECT_EQ(store().get_int(keys::kCoins), 0);
    EXPECT_EQ(store().get_int(keys::kFirstRun), 0);
    EXPECT_GT(store().unsaved_changes(), 0u);
}

}  // namespace
}  // namespace hp::test
