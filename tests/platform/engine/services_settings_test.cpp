// Quality presets, the scene-wide sky through RenderSettings, timed removals
// and the encoding of web-address query values.

#include <gtest/gtest.h>

#include "platform/engine/app.hpp"
#include "platform/engine/render_settings.hpp"
#include "platform/engine/timed_removal.hpp"
#include "platform/engine/url.hpp"
#include "platform/reflect/scene_file.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

// These tests cover engine-wide settings and services and whether their state survives a scene
// load. The App service holds the quality level, which stays for the whole run, and the sky, which
// every scene starts without unless it sets one; RenderSettings components are only windows onto
// that sky. Pending timed removals also end with their scene. The last test needs no engine and
// checks the encoding of query text byte by byte.
class SettingsServicesTest : public ServicesTest {
  protected:
    App& app() { return engine.service<App>(); }
};

TEST_F(SettingsServicesTest, QualityPresetsLowToHighApplyAtOnce) {
    const auto& presets = app().quality_presets();
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].name, "Low");
    EXPECT_EQ(presets[1].name, "Medium");
    EXPECT_EQ(presets[2].name, "High");
    // Compares neighbours only, which is enough to prove the whole order. Equal values are
    // allowed, and for shadows false counts as lower than true.
    for (std::size_t i = 1; i < presets.size(); ++i) {
        EXPECT_GE(presets[i].drawDistance, presets[i - 1].drawDistance);
        EXPECT_GE(presets[i].antiAliasing, presets[i - 1].antiAliasing);
        EXPECT_GE(presets[i].targetFrameRate, presets[i - 1].targetFrameRate);
        EXPECT_GE(presets[i].shadows, presets[i - 1].shadows);
    }
    EXPECT_FALSE(presets[0].shadows);
    EXPECT_TRUE(presets[2].shadows);
    EXPECT_EQ(app().quality(), presets[2]) << "the game starts on the highest level";

    app().set_quality_level(0);
    EXPECT_EQ(app().quality(), presets[0]);
    // An empty scene is enough: only the load itself could reset the level.
    engine.register_scene("next", [](Engine&) {});
    engine.load_scene_now("next");
    EXPECT_EQ(app().quality(), presets[0]) << "the level lasts for the run";
}

TEST_F(SettingsServicesTest, ReplacingPresetsKeepsNamesAndLevel) {
    // Three presets at level 2 become two, so the level drops to the new top, 1.
    app().set_quality_presets(
        {{"Fast", false, 256, 100, 0, 30}, {"Pretty", true, 4096, 2000, 8, 60}});
    EXPECT_EQ(app().quality_names(), (std::vector<std::string>{"Fast", "Pretty"}));
    EXPECT_EQ(app().quality_level(), 1);
    EXPECT_EQ(app().quality().shadowResolution, 4096);
    // Without presets no level would be valid, so the call changes nothing and both stay.
    app().set_quality_presets({});
    EXPECT_EQ(app().quality_presets().size(), 2u) << "an empty list is refused";

    // New names keep the old values by position: A takes those of Fast, B those of Pretty, and C,
    // which has no match, repeats Pretty. The level stays 1, now called B.
    app().set_quality_names({"A", "B", "C"});
    ASSERT_EQ(app().quality_presets().size(), 3u);
    EXPECT_EQ(app().quality_presets()[0].drawDistance, 100);
    EXPECT_EQ(app().quality_presets()[2].drawDistance, 2000) << "beyond the old list: its top";
    EXPECT_EQ(app().quality().name, "B");
}

TEST_F(SettingsServicesTest, RenderSettingsIsTheSceneWideSky) {
    GameObject& a = object("Sky");
    RenderSettings& first = a.add_component<RenderSettings>();
    RenderSettings& second = object("Other").add_component<RenderSettings>();
    EXPECT_EQ(first.skybox(), nullptr);
    set_field(first, "RenderSettings", "skybox", R"({"asset": "Dawn"})");
    ASSERT_TRUE(app().sky_material());
    EXPECT_EQ(app().sky_material()->name, "Dawn");
    // The second component was never written to, yet it reads the same sky, since neither holds
    // one of its own.
    EXPECT_EQ(second.skybox(), app().sky_material());
    EXPECT_EQ(get_field(second, "RenderSettings", "skybox"), json({{"asset", "Dawn"}}));

    // It works the other way too: a sky set on the service shows up when a component's field is
    // read.
    app().set_sky_material(engine.service<Assets>().get<Material>("Dusk"));
    EXPECT_EQ(get_field(first, "RenderSettings", "skybox"), json({{"asset", "Dusk"}}));
    set_field(first, "RenderSettings", "skybox", "null");
    EXPECT_EQ(app().sky_material(), nullptr);
}

TEST_F(SettingsServicesTest, SceneFileSetsSkyNextSceneClears) {
    // Returns the name under which the scene can be loaded. The text is only registered here, so
    // no sky is set until the load.
    std::string name = register_scene_text(engine, R"({
        "scene": "SkyMenu",
        "objects": [ { "name": "Settings", "components": [
            { "type": "RenderSettings", "skybox": { "asset": "Noon" } } ] } ] })",
                                           "sky_menu.json");
    engine.register_scene("plain", [](Engine&) {});
    engine.load_scene_now(name);
    ASSERT_TRUE(app().sky_material());
    EXPECT_EQ(app().sky_material()->name, "Noon");
    // Replaces the sky from outside the scene, so that the reload has something to undo.
    app().set_sky_material(engine.service<Assets>().get<Material>("Night"));
    engine.load_scene_now(name);
    EXPECT_EQ(app().sky_material()->name, "Noon") << "a reload sets the scene's sky again";
    engine.load_scene_now("plain");
    EXPECT_EQ(app().sky_material(), nullptr);
}

// Uses frames of 0.25 s, a step that binary floating point holds exactly, so sums such as 0.5 and
// 1 are hit without rounding.
class TimedRemovalTest : public ServicesTest {
  protected:
    TimedRemovals& removals() { return engine.service<TimedRemovals>(); }
};

TEST_F(TimedRemovalTest, RemovesOnceTheGameTimeHasPassed) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    GameObject& child = object("Child", &b);
    // A Ref turns false once its object is destroyed, so it can be tested where a plain reference
    // would dangle.
    Ref<GameObject> ra = a, rb = b, rc = child;
    removals().destroy_after(a, 0.5);
    // The child gets no removal of its own; it has to go because its parent does.
    removals().destroy_after(b, 0);
    frames(1, 0.25);
    EXPECT_TRUE(ra);
    EXPECT_FALSE(rb) << "no delay: gone at the next frame";
    EXPECT_FALSE(rc);
    // The second frame brings the time to exactly 0.5, so reaching the delay is enough. Nothing
    // stays pending afterwards.
    frames(1, 0.25);
    EXPECT_FALSE(ra);
    EXPECT_EQ(removals().pending(), 0u);
}

TEST_F(TimedRemovalTest, InactivePausedAndCancelled) {
    GameObject& a = object("A");
    Ref<GameObject> ra = a;
    removals().destroy_after(a, 1);
    // The countdown belongs to the service, so an inactive object still runs out of time. Only
    // game time counts: ten frames at scale 0 add nothing, then four give the full second.
    a.set_active(false);
    engine.set_time_scale(0);
    frames(10, 0.25);
    EXPECT_TRUE(ra);
    engine.set_time_scale(1);
    frames(4, 0.25);
    EXPECT_FALSE(ra);

    engine.register_scene("next", [](Engine& e) { e.create_object("Kept"); });
    engine.load_scene_now("next");
    GameObject& kept = *engine.find_path("Kept");
    removals().destroy_after(kept, 1);
    // The reload makes another object with the same name. The old removal must not carry over to
    // it, and 2 s later it is still there.
    engine.load_scene_now("next");
    EXPECT_EQ(removals().pending(), 0u);
    frames(8, 0.25);
    EXPECT_TRUE(engine.find_path("Kept"));

    // An object destroyed before its time is simply forgotten.
    GameObject& early = *engine.find_path("Kept");
    removals().destroy_after(early, 1);
    engine.destroy(early);
    frames(8, 0.25);
    EXPECT_EQ(removals().pending(), 0u);
}

TEST(PercentEncodeQuery, EncodesAllButUnreserved) {
    // Encoding works on bytes, not characters: the single letter given as C3 A7 becomes two
    // escapes, in upper-case hex. A space becomes %20 and not a plus sign, and a literal plus is
    // escaped too.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"com.example.haul", "com.example.haul"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"&=#?/+%", "%26%3D%23%3F%2F%2B%25"},
        {"\xC3\xA7", "%C3%A7"},
        {"\n\r\t", "%0A%0D%09"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(percent_encode_query(in), out) << in;
    // The length is given explicitly because a plain C string would end at the zero byte, and b
    // would never be reached.
    EXPECT_EQ(percent_encode_query(std::string_view("a\0b", 3)), "a%00b");
}

}  // namespace
}  // namespace hp::test
