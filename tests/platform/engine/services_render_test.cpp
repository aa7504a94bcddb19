// Materials and renderers: shared assets against per-renderer copies, shader
// keywords and textures; animations and animator records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/animation.hpp"
#include "platform/engine/render.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

// The tests fill renderers from JSON material lists and follow which Material object each slot
// points to, since that decides who sees a change. Slots start out on the shared asset; asking a
// renderer for its own material swaps a copy into that slot, and assigning the list again returns
// to the assets. The other tests cover what a Material carries along when copied, then Animation
// and Animator, which keep a state to query and a record of what was asked of them.
class RenderTest : public ServicesTest {
  protected:
    // Goes through the registered field, so the slots hold assets found by name, as after a scene
    // load.
    MeshRenderer& renderer(std::string name, std::string_view materials_json) {
        MeshRenderer& r = object(std::move(name)).add_component<MeshRenderer>();
        set_field(r, "MeshRenderer", "materials", materials_json);
        return r;
    }
    // Only looks the asset up; it is there because a renderer named it before, and the result is
    // null otherwise.
    std::shared_ptr<Material> asset(std::string_view name) {
        return engine.service<Assets>().find<Material>(name);
    }
};

TEST_F(RenderTest, RenderersShareAssetsUntilOneAsksForACopy) {
    MeshRenderer& a = renderer("LampA", R"([{ "asset": "Body" }, { "asset": "Glow" }])");
    MeshRenderer& b = renderer("LampB", R"([{ "asset": "Body" }, { "asset": "Glow" }])");
    auto glow = asset("Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(a.materials()[1], glow);
    EXPECT_EQ(b.materials()[1], glow);

    // A's own copy, made once; the asset and B are untouched by changes to it.
    std::shared_ptr<Material> own = a.material(1);
    ASSERT_TRUE(own);
    EXPECT_NE(own, glow);
    // Asking again must return the same copy; a new one each time would lose changes made to the
    // first.
    EXPECT_EQ(a.material(1), own);
    EXPECT_EQ(a.materials()[1], own);
    EXPECT_EQ(own->name, "Glow (Instance)");
    own->EnableKeyword("_EMISSION");
    own->color = {1, 0, 0, 1};
    EXPECT_FALSE(glow->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(glow->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(b.materials()[1], glow);
    EXPECT_EQ(a.materials()[0], asset("Body"));  // other slots stay shared

    // A change to the shared asset shows on every renderer still holding it.
    glow->color = {0, 1, 0, 1};
    EXPECT_EQ(b.materials()[1]->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(own->color, (Color{1, 0, 0, 1}));

    // Every slot as a copy; assigning the list again brings back the shared ones.
    const auto& all = b.instance_materials();
    EXPECT_TRUE(b.owns(0) && b.owns(1));
    EXPECT_NE(all[0], asset("Body"));
    // The new list replaces the old one completely: two slots become one, and the mark that the
    // renderer owns a copy is gone as well.
    set_field(b, "MeshRenderer", "materials", R"([{ "asset": "Glow" }])");
    EXPECT_EQ(b.materials().size(), 1u);
    EXPECT_EQ(b.materials()[0], glow);
    EXPECT_FALSE(b.owns(0));
}

TEST_F(RenderTest, MaterialIndexOutsideTheListIsNullAndLogs) {
    MeshRenderer& r = renderer("Sign", R"([{ "asset": "Paint" }])");
    // A bad index gives null instead of throwing, and the list does not grow to fit it. The log
    // names the object, the index asked for and the real count, here 3 and 1.
    EXPECT_EQ(r.material(3), nullptr);
    EXPECT_EQ(r.shared_material(1), nullptr);
    EXPECT_TRUE(engine.log().contains("MeshRenderer on Sign has no material 3 (it has 1)"));
    EXPECT_EQ(r.materials().size(), 1u);
}

TEST_F(RenderTest, MaterialKeywordsTexturesAndCopies) {
    Material m("Lamp");
    m.EnableKeyword("_EMISSION");
    // Keywords behave as a set: enabling one twice keeps a single entry, and disabling one that
    // was never on does nothing. That leaves one of the three names used.
    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_NORMALMAP");
    m.DisableKeyword("_NORMALMAP");
    m.DisableKeyword("_NEVER_ON");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(m.IsKeywordEnabled("_NORMALMAP"));
    EXPECT_EQ(m.keywords().size(), 1u);

    auto glow = std::make_shared<Texture>(Texture{"redG"});
    auto base = std::make_shared<Texture>(Texture{"lamp"});
    m.set_texture("_EmissionMap", glow);
    // The _MainTex slot and the mainTexture member are two ways to the same texture, so they must
    // not drift apart.
    m.set_texture("_MainTex", base);
    // Colour parts above 1 are kept as given, not clamped.
    m.set_color("_EmissionColor", {2, 2, 2, 1});
    EXPECT_EQ(m.get_texture("_EmissionMap"), glow);
    EXPECT_EQ(m.mainTexture, base);
    EXPECT_EQ(m.get_texture("_DetailMap"), nullptr);
    EXPECT_EQ(m.get_color("_EmissionColor"), (Color{2, 2, 2, 1}));

    auto copy = m.copy();
    copy->DisableKeyword("_EMISSION");
    // Clearing a slot or keyword on the copy must leave the source alone. The textures themselves
    // are not duplicated: both materials point to the same base.
    copy->set_texture("_EmissionMap", nullptr);
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m.get_texture("_EmissionMap"), glow);
    EXPECT_EQ(copy->get_texture("_MainTex"), base);
}

TEST_F(RenderTest, AnimationPlaysItsClipsForTheirLength) {
    Animation& a = object("FlyOut").add_component<Animation>();
    set_field(a, "Animation", "clip", R"({ "asset": "fly", "length": 0.05 })");
    // Names fly again without a length, so the shared clip keeps its 0.05 s.
    set_field(a, "Animation", "clips", R"([{ "asset": "fly" }, { "asset": "wave", "length": 1 }])");
    EXPECT_TRUE(a.Play());
    EXPECT_TRUE(a.is_playing("fly"));
    // 0.04 s played, still short of 0.05; the third frame brings it to 0.06 and past the end.
    frames(2);
    EXPECT_TRUE(a.is_playing());
    frames(1);
    EXPECT_FALSE(a.is_playing());

    const TypeInfo* t = type_registry().find("Animation");
    Value wave = std::string("wave");
    t->op("Play", 1)->invoke(a, std::span<const Value>(&wave, 1));
    EXPECT_TRUE(a.is_playing("wave"));
    // An unknown clip is refused before anything is stopped, so wave goes on playing.
    EXPECT_FALSE(a.Play("swim"));
    EXPECT_TRUE(engine.log().contains("Animation on FlyOut has no clip \"swim\""));
    EXPECT_TRUE(a.is_playing("wave"));
    a.set_enabled(false);
    EXPECT_FALSE(a.is_playing());
    EXPECT_FALSE(a.Play());  // disabled: nothing

    std::vector<std::string> played;
    for (auto& p : a.played()) played.push_back(p.clip);
    // The refused swim and the Play while disabled are missing: only plays that really started are
    // recorded.
    EXPECT_EQ(played, (std::vector<std::string>{"fly", "wave"}));
}

TEST_F(RenderTest, AnimatorKeepsParametersAndRecordsEveryCall) {
    Animator& an = object("Walker").add_component<Animator>();
    const TypeInfo* t = type_registry().find("Animator");
    // Operation arguments are passed in order, the parameter name first and its value second.
    std::vector<Value> args{std::string("Walk"), true};
    t->op("SetBool", 2)->invoke(an, args);
    an.set_float("Speed", 1.5f);
    an.set_trigger("Fall");
    an.set_integer("Lane", 2);
    EXPECT_TRUE(an.get_bool("Walk"));
    EXPECT_FLOAT_EQ(an.get_float("Speed"), 1.5f);
    EXPECT_TRUE(an.get_trigger("Fall"));
    EXPECT_EQ(an.get_integer("Lane"), 2);
    // A parameter that was never set reads as false rather than failing.
    EXPECT_FALSE(an.get_bool("Run"));
    an.reset_trigger("Fall");
    EXPECT_FALSE(an.get_trigger("Fall"));

    auto calls = an.take_calls();
    // The four setters and the reset make five; the reads in between are not recorded. Order is
    // kept, so index 2 is the trigger.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, AnimatorCall::Kind::Bool);
    EXPECT_EQ(calls[0].name, "Walk");
    EXPECT_EQ(calls[2].kind, AnimatorCall::Kind::Trigger);
    // Taking the calls empties the record, so each call is handed out once.
    EXPECT_TRUE(an.take_calls().empty());
}

}  // namespace
}  // namespace hp::test
