// The application service: web addresses, configuration values, the package
// identifier, quality levels, the sky and the screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/app.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

// Exercises the application service, which mostly stores values and hands them back with defaults
// or limits applied. Addresses are recorded and logged, configuration text is read as strings or
// flags, and quality level and screen size are kept within range. A scene load resets only the
// sky. Tests use the engine's own App, except the flag cases, which build a new one each time.
class AppTest : public ServicesTest {
  protected:
    App& app() { return engine.service<App>(); }
};

TEST_F(AppTest, WebAddressesAreRecordedAndLoggedButNeverRun) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time from sharing a marker
    // file.
    fs::path dir = fs::path(::testing::TempDir()) / ("hp_open_url." + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path marker = dir / "ran";
    // A marker left by an earlier run would make the check below fail for no reason.
    fs::remove(marker);
    EXPECT_EQ(app().last_opened_url(), "");

    // Both odd addresses contain shell syntax that would create the marker file if a shell ever
    // received them.
    std::string sneaky = "https://example.invalid/?q=$(touch " + marker.string() + ")";
    std::string sneakier = "x; touch " + marker.string() + " `touch " + marker.string() + "`";
    app().open_url("https://play.example/store/apps/details?id=com.haulpark.game");
    app().open_url(sneaky);
    app().open_url(sneakier);

    EXPECT_FALSE(fs::exists(marker));
    EXPECT_EQ(app().last_opened_url(), sneakier);
    ASSERT_EQ(app().opened_urls().size(), 3u);
    EXPECT_TRUE(engine.log().contains(
        "open url: https://play.example/store/apps/details?id=com.haulpark.game"));
    EXPECT_TRUE(engine.log().contains("open url: " + sneaky));
}

TEST_F(AppTest, ConfigurationValuesAndFlags) {
    struct Case {
        const char* value;  // null: unset
        bool fallback, expected;
    };
    // Only "true", "1", "false" and "0" override the fallback here. Other text, such as "TRUE" or
    // an empty value, gives the fallback just as an unset key does, so "TRUE" with fallback true
    // yields true.
    const std::vector<Case> cases = {
        {"true", false, true}, {"1", false, true},    {"false", true, false},
        {"0", true, false},    {nullptr, true, true}, {nullptr, false, false},
        {"yes", false, false}, {"TRUE", true, true},  {"", true, true},
    };
    for (const Case& c : cases) {
        // A new App per case keeps a value set by one row from reaching the unset rows.
        App fresh(engine);
        if (c.value) fresh.set_config("debugKeys", c.value);
        EXPECT_EQ(fresh.config_bool("debugKeys", c.fallback), c.expected)
            << (c.value ? c.value : "unset") << " / " << c.fallback;
    }
    app().set_config("rewardedUnitId", "unit-1");
    app().set_config("rewardedUnitId", "unit-2");
    EXPECT_EQ(app().config("rewardedUnitId"), "unit-2");
    EXPECT_TRUE(app().has_config("rewardedUnitId"));
    // A missing key reads as empty text, so has_config is what reports that it is missing.
    EXPECT_EQ(app().config("bannerUnitId"), "");
    EXPECT_FALSE(app().has_config("bannerUnitId"));
}

TEST_F(AppTest, PackageIdentifierComesFromItsConfigurationValue) {
    EXPECT_EQ(app().package_identifier(), "com.haulpark.game");
    app().set_config("packageIdentifier", "com.example.trucks");
    EXPECT_EQ(app().package_identifier(), "com.example.trucks");
    // Clearing the identifier brings back the default, even though the earlier value came in
    // through set_config.
    app().set_package_identifier("");
    EXPECT_EQ(app().package_identifier(), "com.haulpark.game");
}

TEST_F(AppTest, QualitySkyScreenAndQuit) {
    EXPECT_EQ(app().quality_names().size(), 3u);
    // Levels are clamped to the three names, so 7 becomes 2 and -1 becomes 0.
    for (auto [set, got] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 0}}) {
        app().set_quality_level(set);
        EXPECT_EQ(app().quality_level(), got) << set;
    }
    app().set_quality_level(2);
    // Two names leave 1 as the highest level, so the current level 2 is lowered at once.
    app().set_quality_names({"Fast", "Good"});
    EXPECT_EQ(app().quality_level(), 1);

    // The sky lasts while its scene is loaded; the quality stays.
    engine.register_scene("menu", [](Engine&) {});
    app().set_sky_material(engine.service<Assets>().get<Material>("Sunset"));
    ASSERT_TRUE(app().sky_material());
    EXPECT_EQ(app().sky_material()->name, "Sunset");
    engine.load_scene("menu");
    frames(1);
    EXPECT_EQ(app().sky_material(), nullptr);
    EXPECT_EQ(app().quality_level(), 1);

    EXPECT_EQ(app().screen_width(), 1280);
    EXPECT_EQ(app().screen_height(), 720);
    // A width of 0 is raised to 1, while the height is taken as given.
    app().set_screen_size(0, 1080);
    EXPECT_EQ(app().screen_width(), 1);
    EXPECT_EQ(app().screen_height(), 1080);

    EXPECT_FALSE(app().quit_requested());
    app().quit();
    app().quit();
    EXPECT_TRUE(app().quit_requested());
    // The second quit changes nothing and adds no further log line.
    EXPECT_EQ(
        std::count(engine.log().lines().begin(), engine.log().lines().end(), "quit requested"), 1);
}

}  // namespace
}  // namespace hp::test
