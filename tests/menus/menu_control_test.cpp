// The two menu controls: their advertisement switches, skies and quality
// levels, and the unlock-all operations.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "menus/kontrol.hpp"
#include "menus/kontrolilk.hpp"
#include "menus_fixture.hpp"
#include "platform/engine/render_settings.hpp"
#include "state/item_type.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

class MenuControlTest : public MenusTest {
  protected:
    // Plain pointers to objects the engine owns; they are of use only until the next scene load.
    struct Menu {
        MenuControl* control = nullptr;
        GameObject* ads = nullptr;
        GameObject* ads2 = nullptr;  // the first-scene control's second group
    };

    // Builds either control with its links made inside one batch, then runs a frame so that set-up
    // has happened before the test looks. By default the first group starts hidden and the second
    // shown, the opposite of what set-up does to each when it acts on them.
    template <class Control>
    Menu build(bool ads_shown = false, bool ads2_shown = true) {
        Menu m;
        engine.begin_batch();
        GameObject& canvas = object("Canvas");
        m.ads = &object("Ads", &canvas, ads_shown);
        m.ads2 = &object("Ads2", &canvas, ads2_shown);
        Control& c = object("Menu").add_component<Control>();
        c.reklamlar = m.ads;
        // The branch is dropped at compile time for kontrol, so that type needs no reklamlariki
        // member. Its Ads2 object still exists but is linked to nothing, which lets a test see
        // that it is left alone.
        if constexpr (std::is_same_v<Control, kontrolilk>) c.reklamlariki = m.ads2;
        c.bir = material("SkyDay");
        c.iki = material("SkyDusk");
        c.uc = material("SkyNight");
        m.control = &c;
        engine.end_batch();
        frames(1);
        return m;
    }
    bool logged(std::string_view line) { return engine.log().contains(line); }
};

TEST_F(MenuControlTest, AdSwitchAtSetUpReadsTheControlsOwnKey) {
    struct Case {
        bool first_scene;
        std::optional<int> ads, kontrol;  // stored values; nullopt: absent
        bool hidden;
    };
    // Each control hides its advertisements only when its own key holds exactly 1: kontrol reads
    // kAds and kontrolilk reads kKontrol. The rows {false, 0, 1} and {true, 1, 0} put the 1 under
    // the other control's key and expect no hiding, and the values 2 and 3 count as not hidden
    // too.
    const Case cases[] = {
        {false, std::nullopt, std::nullopt, false},
        {false, 1, std::nullopt, true},
        {false, 0, 1, false},
        {false, 2, std::nullopt, false},
        {true, std::nullopt, std::nullopt, false},
        {true, std::nullopt, 1, true},
        {true, 1, 0, false},
        {true, std::nullopt, 3, false},
    };
    for (const Case& c : cases) {
        // In the trace -9 stands for an absent value.
        SCOPED_TRACE(testing::Message()
                     << (c.first_scene ? "kontrolilk" : "kontrol") << " ads=" << c.ads.value_or(-9)
                     << " kontrol=" << c.kontrol.value_or(-9));
        engine.load_scene_now("empty");
        store().erase_all();
        // The log outlives the scene, so without this a line written in an earlier row could
        // satisfy the checks below.
        engine.log().clear();
        if (c.ads) store().set_int(keys::kAds, *c.ads);
        if (c.kontrol) store().set_int(keys::kKontrol, *c.kontrol);
        // Ads starts off and Ads2 starts on. A row that is not hidden therefore needs set-up to
        // switch Ads on, and a hidden first-scene row needs it to switch Ads2 off.
        Menu m = c.first_scene ? build<kontrolilk>(false, true) : build<kontrol>(false, true);
        EXPECT_EQ(m.ads->active_self(), !c.hidden);
        EXPECT_EQ(logged("reklamlar kaldırıldı"), c.hidden);
        EXPECT_EQ(logged("reklamlar devamediyor"), !c.hidden);
        // The second group is the first-scene control's; switched on it stays as the scene set it.
        EXPECT_EQ(m.ads2->active_self(), !(c.first_scene && c.hidden));
    }
}

TEST_F(MenuControlTest, SecondGroupKeptHiddenWhenAdsAreOn) {
    // Both groups start off. Set-up turns the first one on but never the second, so the two are
    // not simply switched together.
    Menu m = build<kontrolilk>(false, false);
    EXPECT_TRUE(m.ads->active_self());
    EXPECT_FALSE(m.ads2->active_self());
}

TEST_F(MenuControlTest, NoAdsSavesItsOwnSwitchHidesNothingNow) {
    Menu menu = build<kontrol>(true);
    // The operation writes the key and flushes at once, but the group on screen stays until a
    // control is next set up.
    call(*menu.control, "noads");
    EXPECT_EQ(store().get_int(keys::kAds), 1);
    EXPECT_FALSE(store().has(keys::kKontrol));
    EXPECT_EQ(store().unsaved_changes(), 0u);
    EXPECT_TRUE(menu.ads->active_self());

    engine.load_scene_now("empty");
    // kAds is 1 by now, yet the first-scene control still shows its groups because it looks at
    // kKontrol, which is absent.
    Menu first = build<kontrolilk>(true, true);
    EXPECT_TRUE(first.ads->active_self()) << "the first-scene switch is still on";
    call(*first.control, "noads");
    EXPECT_EQ(store().get_int(keys::kKontrol), 1);
    EXPECT_EQ(store().unsaved_changes(), 0u);
    EXPECT_TRUE(first.ads->active_self());
    EXPECT_TRUE(first.ads2->active_self());

    engine.load_scene_now("empty");
    // With kKontrol now 1, the same control built again switches off both groups, although they
    // start on.
    Menu again = build<kontrolilk>(true, true);
    EXPECT_FALSE(again.ads->active_self());
    EXPECT_FALSE(again.ads2->active_self());
}

TEST_F(MenuControlTest, SkiesBecomeTheSceneWideSky) {
    Menu m = build<kontrol>();
    // Added after the control has been set up, and never linked to it: the settings component has
    // to follow the sky held by the app.
    RenderSettings& settings = object("Sky").add_component<RenderSettings>();
    const std::pair<const char*, const char*> cases[] = {
        {"skydegis2", "SkyDusk"}, {"skydegis3", "SkyNight"}, {"skydegis", "SkyDay"}};
    for (auto [op, sky] : cases) {
        call(*m.control, op);
        ASSERT_TRUE(app().sky_material()) << op;
        EXPECT_EQ(app().sky_material()->name, sky);
        EXPECT_EQ(settings.skybox(), app().sky_material());
    }
    // A control without its third sky clears the sky.
    m.control->uc = nullptr;
    // The sky in force at this point is SkyDay, left by the last case, so a null result shows that
    // it was cleared and not that nothing had been set.
    call(*m.control, "skydegis3");
    EXPECT_EQ(app().sky_material(), nullptr);
}

TEST_F(MenuControlTest, QualityControlsOfBothControls) {
    for (bool first : {false, true}) {
        engine.load_scene_now("empty");
        Menu m = first ? build<kontrolilk>() : build<kontrol>();
        // lows comes first and last. The first call could pass on a level that was already 0,
        // while the last has to bring the level down from 2.
        for (auto [op, level] : {std::pair{"lows", 0}, {"orta", 1}, {"yuksek", 2}, {"lows", 0}}) {
            call(*m.control, op);
            EXPECT_EQ(app().quality_level(), level) << op;
        }
    }
}

TEST_F(MenuControlTest, UnlockLevelsWritesThirtyEvenOverMore) {
    Menu m = build<kontrolilk>();
    // The rounds share one store, so the absent case has to come first; after it the key exists.
    // The value is written and not raised to a minimum: 45 goes down to 30.
    for (std::optional<int> before :
         {std::optional<int>{}, std::optional<int>{1}, std::optional<int>{45}}) {
        if (before) store().set_int(keys::kTruckLevelNum, *before);
        call(*m.control, "unlocklevels");
        EXPECT_EQ(store().get_int(keys::kTruckLevelNum), 30) << before.value_or(-1);
    }
    EXPECT_GT(store().unsaved_changes(), 0u) << "no flush";
}

TEST_F(MenuControlTest, AllTrucksOwnsTrucksZeroToFourOnly) {
    // Truck 2 holds another value, which must be overwritten with kOwned. Truck 5 is the first one
    // outside the range, and its 0 must survive; truck 6 must not even gain a key.
    store().set_int(keys::truck(2), 2);
    store().set_int(keys::truck(5), 0);
    Menu m = build<kontrol>();
    call(*m.control, "alltruck");
    for (int n = 0; n < 5; ++n) EXPECT_EQ(store().get_int(keys::truck(n)), keys::kOwned) << n;
    EXPECT_EQ(store().get_int(keys::truck(5)), 0);
    EXPECT_FALSE(store().has(keys::truck(6)));
    EXPECT_FALSE(store().has(keys::kTruckID));
}

TEST_F(MenuControlTest, AllModificationsOfTruckZeroFitTheLast) {
    // The player's earlier choices and what the unlock must leave alone.
    store().set_int(keys::part_owned(0, ItemType::Horn, 1), keys::kOwned);
    store().set_int(keys::part_selected(0, ItemType::Horn), 1);
    store().set_int(keys::part_selected(0, ItemType::Roof), 3);
    store().set_int(keys::part_owned(0, ItemType::Ring, 4), 0);
    store().set_int(keys::part_selected(0, ItemType::Ring), 2);
    store().set_int(keys::part_owned(1, ItemType::Guard, 0), 0);
    store().set_int(keys::truck_color(0), 4);
    store().set_int(keys::engine(0), 7);
    // Taken before the control is built, so a stray key written by its set-up would be caught as
    // well as one written by the operation. The names are copied into strings of their own, so
    // later writes cannot alter the snapshot.
    const std::set<std::string> before_keys = [&] {
        auto k = store().keys();
        return std::set<std::string>(k.begin(), k.end());
    }();

    Menu m = build<kontrol>();
    call(*m.control, "tummodifyeac");

    // owned_word is the middle of an ownership key, between the truck number and the item number,
    // while selected_key is the whole key of the fitted item.
    struct Kind {
        ItemType type;
        int items;
        const char* owned_word;
        const char* selected_key;
    };
    // The keys are spelled out here instead of being built with the keys helpers, so a change in
    // the stored format fails the test. Teker and Sticker are irregular: their ownership words are
    // Rings and Ringsticker, but their selection keys put the suffix after RingID.
    const Kind kinds[] = {
        {ItemType::Horn, 5, "Horn", "0HornID"},
        {ItemType::Guard, 10, "Guard", "0GuardID"},
        {ItemType::Roof, 10, "Roof", "0RoofID"},
        {ItemType::Exhaust, 10, "Exhaust", "0ExhaustID"},
        {ItemType::Teker, 10, "Rings", "0RingIDteker"},
        {ItemType::Sticker, 10, "Ringsticker", "0RingIDsticker"},
    };
    std::set<std::string> written;
    for (const Kind& k : kinds) {
        for (int i = 0; i < k.items; ++i) {
            std::string key = "0" + std::string(k.owned_word) + std::to_string(i);
            EXPECT_EQ(store().get_int(key), keys::kOwned) << key;
            written.insert(key);
        }
        // Items are numbered from 0, so the last horn is 4 and the last of the other kinds is 9.
        // This replaces the horn 1 and roof 3 chosen above.
        EXPECT_EQ(store().get_int(k.selected_key), k.items - 1) << k.selected_key;
        written.insert(k.selected_key);
        // The key one past the end, such as 0Horn5, must not appear.
        EXPECT_FALSE(store().has("0" + std::string(k.owned_word) + std::to_string(k.items)));
    }
    // 5 horns and five kinds of 10 make 55 ownership keys, and the 6 selection keys bring them to
    // 61. Two kinds sharing a key would make the set smaller.
    EXPECT_EQ(written.size(), 61u);
    // Nothing else was written: every key is one of the 61 or was there before.
    for (const std::string& key : store().keys())
        EXPECT_TRUE(written.count(key) || before_keys.count(key)) << key;
    // Ring is a separate kind from Teker and Sticker, and the operation skips it, so the unowned
    // ring and the chosen ring 2 stay as they were.
    EXPECT_EQ(store().get_int(keys::part_owned(0, ItemType::Ring, 4)), 0);
    EXPECT_EQ(store().get_int(keys::part_selected(0, ItemType::Ring)), 2);
    EXPECT_EQ(store().get_int(keys::part_owned(1, ItemType::Guard, 0)), 0);
    EXPECT_EQ(store().get_int(keys::truck_color(0)), 4);
    EXPECT_EQ(store().get_int(keys::engine(0)), 7);
    EXPECT_FALSE(store().has(keys::kTruckLevelNum));
    EXPECT_GT(store().unsaved_changes(), 0u) << "no flush";

    // Running it again changes nothing further.
    auto first = store().keys();
    call(*m.control, "tummodifyeac");
    EXPECT_EQ(store().keys(), first);
    EXPECT_EQ(store().get_int("0HornID"), 4);
}

TEST_F(MenuControlTest, OnlyTheMenuControlUnlocksModifications) {
    Menu m = build<kontrolilk>();
    // The lookup goes by the object's actual type, kontrolilk, although the pointer is to the
    // shared base.
    EXPECT_EQ(type_registry().type_of(*m.control)->op("tummodifyeac"), nullptr);
}

}  // namespace
}  // namespace hp::test
