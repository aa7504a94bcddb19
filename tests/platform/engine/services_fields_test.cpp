// The engine components as scenes and scripts see them: registered field
// names and operations, asset references and rectangles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/audio.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "services_fixture.hpp"

namespace hp::test {
namespace {

// Exercises the engine components through the type registry, by type, field and operation name.
// Values go in as JSON text through set_field and are then read from the component's own member or
// back through get_field, so parsing and writing are checked against each other. The base fixture
// fills the registry before a test body runs. Assets named in JSON are looked up in the engine's
// Assets service, and each test gets its own engine.
class FieldsTest : public ServicesTest {};

TEST_F(FieldsTest, EveryComponentHasItsSceneFieldsAndOperations) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> fields = {
        {"Text", {"text", "enabled"}},
        {"Button", {"interactable", "onClick"}},
        {"Slider", {"minValue", "maxValue", "value", "onValueChanged"}},
        {"InputField", {"text"}},
        {"Image", {"sprite", "color", "fillAmount"}},
        {"RectTransform", {"rect"}},
        {"EventTrigger", {"onPointerDown", "onPointerUp"}},
        {"AudioSource",
         {"clip", "loop", "volume", "pitch", "spatialBlend", "playOnAwake", "isPlaying"}},
        {"MeshRenderer", {"materials", "enabled"}},
        {"Light", {"intensity", "enabled"}},
        {"Camera", {"enabled", "aspect", "fieldOfView"}},
        {"Animator", {"enabled"}},
        {"Animation", {"clips", "clip", "isPlaying"}},
    };
    for (const auto& [type, names] : fields) {
        const TypeInfo* t = type_registry().find(type);
        // Fatal, because t is dereferenced below; the checks after it are not, so one run reports
        // every missing field of a type.
        ASSERT_NE(t, nullptr) << type;
        // The factory must be set: the bad-reference test below builds its components from the
        // type name alone.
        EXPECT_TRUE(t->create) << type;
        for (const auto& n : names) EXPECT_NE(t->field(n), nullptr) << type << "." << n;
    }
    const std::vector<std::pair<std::string, std::string>> ops = {
        {"AudioSource", "Play"}, {"AudioSource", "Stop"},    {"AudioSource", "PlayOneShot"},
        {"Animation", "Play"},   {"Animator", "SetTrigger"},
    };
    // find() is dereferenced unchecked here. That holds because the three types named in ops are
    // also in the fields table, whose ASSERT has already ended the test if one is missing.
    for (const auto& [type, op] : ops)
        EXPECT_NE(type_registry().find(type)->op(op), nullptr) << type << "." << op;
}

TEST_F(FieldsTest, AssetReferencesReadAndWriteBack) {
    Image& img = object("Icon").add_component<Image>();
    set_field(img, "Image", "sprite", R"({ "asset": "star" })");
    ASSERT_TRUE(img.sprite);
    EXPECT_EQ(img.sprite->name, "star");
    EXPECT_EQ(get_field(img, "Image", "sprite"), json::parse(R"({ "asset": "star" })"));
    // Parsed as JSON, so this is a real null that clears the reference, not an asset called
    // "null".
    set_field(img, "Image", "sprite", "null");
    EXPECT_EQ(img.sprite, nullptr);
    EXPECT_EQ(get_field(img, "Image", "sprite"), json(nullptr));

    // The same name is the same asset, in every field that names it.
    AudioSource& a = object("A").add_component<AudioSource>();
    AudioSource& b = object("B").add_component<AudioSource>();
    set_field(a, "AudioSource", "clip", R"({ "asset": "jingle", "length": 2.5 })");
    // No length is given here, yet b reads back 2.5: both fields point at one clip, and a
    // reference that omits the length leaves the one set through a.
    set_field(b, "AudioSource", "clip", R"({ "asset": "jingle" })");
    EXPECT_EQ(a.clip, b.clip);
    EXPECT_EQ(get_field(b, "AudioSource", "clip"),
              json::parse(R"({ "asset": "jingle", "length": 2.5 })"));

    // A script's text: a bare name, null, or the JSON form.
    const FieldInfo* clip = type_registry().find("AudioSource")->field("clip");
    // from_text only turns text into the field's JSON form; no component is touched.
    EXPECT_EQ(clip->from_text("horn"), json::parse(R"({ "asset": "horn" })"));
    EXPECT_EQ(clip->from_text("null"), json(nullptr));
    EXPECT_EQ(clip->from_text(R"({"asset":"horn","length":3})"),
              json::parse(R"({ "asset": "horn", "length": 3 })"));
}

TEST_F(FieldsTest, BadAssetReferencesAreFieldErrorsThatSayWhy) {
    struct Bad {
        const char* type;
        const char* field;
        const char* json_text;
        const char* says;
    };
    // says is matched as a substring of the error. In the materials row the first element is
    // valid, so "[1]" proves that the message gives the zero-based index of the bad one.
    const std::vector<Bad> cases = {
        {"Image", "sprite", R"("star")", "expected {\"asset\": \"name\"}"},
        {"Image", "sprite", R"({ "asset": 3 })", "expected {\"asset\": \"name\"}"},
        {"Image", "sprite", R"({ "asset": "" })", "needs a name"},
        {"Image", "sprite", R"({ "asset": "star", "length": 2 })", "unknown key \"length\""},
        {"AudioSource", "clip", R"({ "asset": "horn", "length": -1 })", "from 0 to 600"},
        {"AudioSource", "clip", R"({ "asset": "horn", "length": "long" })", "expected seconds"},
        {"MeshRenderer", "materials", R"([{ "asset": "ok" }, { "name": "x" }])", "[1]"},
        {"RectTransform", "rect", "[0, 0, 10]", "[x, y, width, height]"},
    };
    for (const Bad& c : cases) {
        GameObject& o = object("O");
        Component& comp = o.add_component(type_registry().find(c.type)->create());
        try {
            set_field(comp, c.type, c.field, c.json_text);
            // Reached only when set_field returns without throwing; a FieldError skips it.
            ADD_FAILURE() << c.json_text << " was accepted";
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.json_text << ": " << e.what();
        }
        engine.destroy(o);
    }
    // A rejected reference makes no asset.
    EXPECT_EQ(engine.service<Assets>().find<AudioClip>("horn"), nullptr);
}

TEST_F(FieldsTest, RectanglesReadFromJsonAndScriptText) {
    RectTransform& r = object("Wheel").add_component<RectTransform>();
    set_field(r, "RectTransform", "rect", "[10, 20, 200, 100]");
    EXPECT_EQ(r.rect, (Rect{10, 20, 200, 100}));
    // The first two numbers are a corner: 10 + 200/2 = 110 and 20 + 100/2 = 70.
    EXPECT_EQ(r.rect.center(), (Vec2{110, 70}));
    EXPECT_EQ(get_field(r, "RectTransform", "rect"), json::parse("[10, 20, 200, 100]"));
    const FieldInfo* f = type_registry().find("RectTransform")->field("rect");
    // Script text has no brackets, and too few numbers is an error rather than a rectangle with a
    // default height.
    EXPECT_EQ(f->from_text("1,2,3,4"), json::parse("[1, 2, 3, 4]"));
    EXPECT_THROW(f->from_text("1,2,3"), FieldError);
}

}  // namespace
}  // namespace hp::test
