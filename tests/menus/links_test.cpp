// The main menu's quit control and store links, and the rating panel.

#include <gtest/gtest.h>

#include <optional>

#include "menus/giris.hpp"
#include "menus/ratesistem.hpp"
#include "menus_fixture.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

class LinksTest : public MenusTest {
  protected:
    // The component is made on the first call and the same one is returned afterwards. A test that
    // sets configuration before calling menu() therefore has it in place before giris exists, and
    // one that changes it between calls checks that the same component notices.
    giris& menu() {
        if (!menu_) menu_ = &object("Menu").add_component<giris>();
        return *menu_;
    }
    giris* menu_ = nullptr;
};

TEST_F(LinksTest, StorePagesOnTheConfiguredHost) {
    app().set_config("storeWebHost", "store.example");
    app().set_config("developerStoreId", "HaulWorks");
    app().set_config("packageIdentifier", "com.example.haul");
    menu().more();
    EXPECT_EQ(app().last_opened_url(), "https://store.example/store/apps/dev?id=HaulWorks");
    menu().rate();
    EXPECT_EQ(app().last_opened_url(),
              "https://store.example/store/apps/details?id=com.example.haul");
    // The address also goes to the log, complete with the scheme and the encoded identifier.
    EXPECT_TRUE(engine.log().contains(
        "open url: https://store.example/store/apps/details?id=com.example.haul"));
    EXPECT_FALSE(app().quit_requested());
}

TEST_F(LinksTest, IdentifiersAreEncoded) {
    app().set_config("storeWebHost", "store.example");
    // Letters, digits, dot, underscore, hyphen and tilde pass unchanged, and every other byte here
    // becomes a percent sign and two upper-case hex digits. In the second case & and = turn into
    // %26 and %3D, so an identifier cannot add a second query parameter. The ö is two bytes in
    // UTF-8, C3 and B6, and each is encoded by itself.
    const std::pair<const char*, const char*> cases[] = {
        {"com.example_x-1", "com.example_x-1"},
        {"a b&id=evil#frag", "a%20b%26id%3Devil%23frag"},
        {"x/../../y?z", "x%2F..%2F..%2Fy%3Fz"},
        {"k\xC3\xB6y+100%", "k%C3%B6y%2B100%25"},
        {"~tilde", "~tilde"},
    };
    for (auto [id, encoded] : cases) {
        app().set_config("developerStoreId", id);
        app().set_config("packageIdentifier", id);
        menu().more();
        EXPECT_EQ(app().last_opened_url(),
                  std::string("https://store.example/store/apps/dev?id=") + encoded);
        menu().rate();
        EXPECT_EQ(app().last_opened_url(),
                  std::string("https://store.example/store/apps/details?id=") + encoded);
    }
}

TEST_F(LinksTest, PackageIdentifierReadAtEachCall) {
    // Only the host is set, so the first address shows the identifier the app has by default.
    app().set_config("storeWebHost", "store.example");
    menu().rate();
    EXPECT_EQ(app().last_opened_url(),
              "https://store.example/store/apps/details?id=com.haulpark.game");
    app().set_package_identifier("com.other.build");
    menu().rate();
    EXPECT_EQ(app().last_opened_url(),
              "https://store.example/store/apps/details?id=com.other.build");
}

TEST_F(LinksTest, UnsetHostAndDeveloperUseDefaults) {
    menu().more();
    EXPECT_EQ(app().last_opened_url(), "https://play.google.com/store/apps/dev?id=haulpark");
    app().set_config("storeWebHost", "");
    menu().rate();
    EXPECT_EQ(app().last_opened_url(),
              "https://play.google.com/store/apps/details?id=com.haulpark.game");
}

TEST_F(LinksTest, ExitAsksToQuitWithoutSaving) {
    // This write leaves a change pending. If exitt() flushed the store, the count checked below
    // would be back at 0.
    store().set_int(keys::kCoins, 10);
    menu().exitt();
    EXPECT_TRUE(app().quit_requested());
    EXPECT_GT(store().unsaved_changes(), 0u);
    EXPECT_TRUE(app().opened_urls().empty());
}

using RatingTest = MenusTest;

TEST_F(RatingTest, PanelShownUntilRated) {
    struct Case {
        std::optional<int> rate;
        bool shown_in_scene;
        bool shown;
    };
    // Only a stored 1 hides the panel; an absent value, 0, 2 and -1 all leave it showing. The
    // first three rows start with the panel off, so set-up has to switch it on, and the row with 1
    // starts with it on, so set-up has to switch it off.
    const Case cases[] = {
        {std::nullopt, false, true},
        {0, false, true},
        {2, false, true},
        {1, true, false},
        {-1, true, true},
    };
    for (const Case& c : cases) {
        // -99 stands for an absent value in the failure trace only.
        SCOPED_TRACE(c.rate.value_or(-99));
        engine.load_scene_now("empty");
        store().erase_all();
        if (c.rate) store().set_int(keys::kRate, *c.rate);
        // The panel is linked while the batch is open, so ratepanel is already set when the
        // component is set up.
        engine.begin_batch();
        GameObject& panel = object("RatePanel", nullptr, c.shown_in_scene);
        object("Rating").add_component<ratesistem>().ratepanel = panel;
        engine.end_batch();
        frames(1);
        EXPECT_EQ(panel.active_self(), c.shown);
    }
}

TEST_F(RatingTest, RatingFlushesPanelStaysUntilNextSetUp) {
    // The function runs at each load and builds a new panel and a new component, which is why the
    // panel is looked up again after the second load.
    engine.register_scene("menu", [](Engine& e) {
        GameObject& panel = e.create_object("RatePanel");
        e.create_object("Rating").add_component<ratesistem>().ratepanel = panel;
    });
    engine.load_scene_now("menu");
    frames(1);
    GameObject* panel = engine.find_path("RatePanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->active_self());
    // The operation stores 1 and flushes, but it does not touch the panel. The two further frames
    // show that nothing checks the rating again until the scene is loaded anew.
    call(*engine.find_path("Rating")->get_component<ratesistem>(), "ratekaydet");
    EXPECT_EQ(store().get_int(keys::kRate), 1);
    EXPECT_EQ(store().unsaved_changes(), 0u);
    frames(2);
    EXPECT_TRUE(panel->active_self());

    engine.load_scene_now("menu");
    frames(1);
    EXPECT_FALSE(engine.find_path("RatePanel")->active_self());
}

}  // namespace
}  // namespace hp::test
