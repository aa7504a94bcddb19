/*
 * Feeds faulty scene texts to scene registration and checks that each is refused with a SceneError
 * naming the file, the object, the key and the reason. A table of cases drives one parameterized
 * test, whose fixture first loads a small good scene so that there is live state a refused text
 * could disturb. Two further tests pin the layout of the whole message and cover a fault that
 * shows only in the real build, after registration has succeeded.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/reflect/scene_file.hpp"
#include "scene_test_types.hpp"

namespace hp::test {
namespace {

// One faulty text and where its error must point. The object and key are compared exactly, the
// detail only as a substring, so its wording may grow without breaking a case.
struct ErrorCase {
    // Also becomes the test's name, so it must stay unique after each character that is not a
    // letter or digit turns into an underscore.
    const char* what;
    std::string text;
    std::string object;  // "" when the fault is not in an object
    // Empty when no key is to blame; otherwise spelled by place, such as Gadget.count for a field,
    // components[0].type for a list entry or Horns/H9:Horn.pitch for an override.
    std::string key;
    std::string detail;  // part of the message after the key
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.what;
}

// A scene file around one object entry.
std::string scene_with(const std::string& objects) {
    // The entries are pasted in as they stand, so a caller can pass several with commas between
    // them, or broken ones.
    return R"({"scene": "Bad", "objects": [)" + objects + "]}";
}
std::string gadget_with(const std::string& fields) {
    return scene_with(R"({"name": "Canvas", "children": [{"name": "FinishMenu",
        "components": [{"type": "Gadget", )" +
                      fields + "}]}]}");
}

// Built on the first call and kept for the whole run. Entries without a name are reported in two
// ways: a faulty override on an unnamed truck copy names the object Truck, while an unnamed copy
// whose template cannot be built is given by position, as objects[1].
const std::vector<ErrorCase>& error_cases() {
    static const std::vector<ErrorCase> cases = {
        {"unknown type", scene_with(R"({"name": "A", "components": [{"type": "Gizmo"}]})"), "A",
         "components[0].type", "unknown component type \"Gizmo\""},
        {"abstract type",
         scene_with(R"({"name": "A", "components": [{"type": "Horn"}, {"type": "AbstractPart"}]})"),
         "A", "components[1].type", "cannot be created"},
        {"component without type", scene_with(R"({"name": "A", "components": [{"pitch": 1}]})"),
         "A", "components[0].type", "missing"},
        {"unknown field", gadget_with(R"("cuont": 2)"), "Canvas/FinishMenu", "Gadget.cuont",
         "Gadget has no field \"cuont\""},
        {"wrong value type", gadget_with(R"("count": "two")"), "Canvas/FinishMenu", "Gadget.count",
         "got \"two\""},
        {"fraction for an integer", gadget_with(R"("count": 2.5)"), "Canvas/FinishMenu",
         "Gadget.count", "integer"},
        {"wrong list element", gadget_with(R"("numbers": [1, "x"])"), "Canvas/FinishMenu",
         "Gadget.numbers", "[1]"},
        {"wrong vector shape", gadget_with(R"("offset": [1, 2])"), "Canvas/FinishMenu",
         "Gadget.offset", "[x, y, z]"},
        {"enabled not a bool", gadget_with(R"("enabled": "yes")"), "Canvas/FinishMenu",
         "Gadget.enabled", "true or false"},
        {"dangling reference", gadget_with(R"("target": {"ref": "Canvas/Nowhere"})"),
         "Canvas/FinishMenu", "Gadget.target", "unresolved reference \"Canvas/Nowhere\""},
        {"reference of wrong component", gadget_with(R"("horn": {"ref": "Canvas"})"),
         "Canvas/FinishMenu", "Gadget.horn", "no component"},
        {"bad enum member", gadget_with(R"("mode": "Turbo")"), "Canvas/FinishMenu", "Gadget.mode",
         "no member \"Turbo\" in Mode"},
        {"bad enum number", gadget_with(R"("backup": 7)"), "Canvas/FinishMenu", "Gadget.backup",
         "no member 7 in Mode"},
        {"call to a missing operation",
         gadget_with(R"("onClick": [{"target": "Canvas", "call": "Gadget.Jump"}])"),
         "Canvas/FinishMenu", "Gadget.onClick", "no operation \"Jump\""},
        {"call to a missing object",
         gadget_with(R"("onClick": [{"target": "Gone", "call": "Gadget.Press"}])"),
         "Canvas/FinishMenu", "Gadget.onClick", "unresolved reference \"Gone\""},
        {"field template missing", gadget_with(R"("spawn": {"prefab": "trucks/van"})"),
         "Canvas/FinishMenu", "Gadget.spawn", "cannot find template \"trucks/van\""},
        {"asset of wrong shape", gadget_with(R"("jingle": {"asset": "j", "volume": 2})"),
         "Canvas/FinishMenu", "Gadget.jingle", "unknown key \"volume\""},
        {"malformed JSON", gadget_with(R"("count": 1 "label": "x")"), "Canvas/FinishMenu",
         "Gadget.count", "parse error at line 2"},
        {"truncated file", R"({"scene": "Bad", "objects": [{"name": "A", "tag": "T")", "A", "tag",
         "parse error"},
        {"not JSON at all", "scene: Bad", "", "", "parse error at line 1, column 1"},
        {"nesting too deep", std::string(300, '[') + std::string(300, ']'), "", "",
         "nested deeper than"},
        {"unknown top-level key", R"({"scene": "Bad", "objcts": []})", "", "objcts", "unknown key"},
        {"no scene name", R"({"objects": []})", "", "scene", "missing"},
        {"top level not an object", "[1, 2]", "", "", "expected a JSON object"},
        {"unknown object key", scene_with(R"({"name": "A", "postion": [0, 0, 0]})"), "A", "postion",
         "unknown key"},
        {"object without a name", scene_with(R"({"name": "A"}, {"tag": "T"})"), "objects[1]",
         "name", "missing"},
        {"child of wrong shape", scene_with(R"({"name": "A", "children": [{"name": "B"}, 3]})"),
         "A/children[1]", "", "expected an object entry"},
        {"rotation of wrong shape", scene_with(R"({"name": "A", "rotation": [0, "y", 0]})"), "A",
         "rotation", "[x, y, z]"},
        {"active not a bool", scene_with(R"({"name": "A", "active": 1})"), "A", "active",
         "true or false"},
        {"missing template", scene_with(R"({"prefab": "trucks/van", "name": "Van"})"), "Van",
         "prefab", "cannot find template \"trucks/van\""},
        {"template cycle", scene_with(R"({"prefab": "cycle_a", "name": "Loop"})"), "Loop", "prefab",
         "template cycle:"},
        {"fault inside a template", scene_with(R"({"prefab": "dangling", "name": "D"})"), "D",
         "prefab",
         "dangling.json: object \"Dangler\", key \"Gadget.target\": unresolved reference"},
        {"reference out of its copy", scene_with(R"({"name": "Manager"}, {"prefab": "escape"})"),
         "objects[1]", "prefab", "unresolved reference \"../Manager\""},
        {"scene used as a template", scene_with(R"({"prefab": "full", "name": "F"})"), "F",
         "prefab", "a template file has no \"scene\""},
        {"override of a missing object",
         scene_with(R"({"prefab": "trucks/truck", "overrides": {"Horns/H9:Horn.pitch": 2}})"),
         "Truck", "Horns/H9:Horn.pitch", "has no object \"Horns/H9\""},
        {"override of a missing field",
         scene_with(R"({"prefab": "trucks/truck", "overrides": {"Gadget.colour": 2}})"), "Truck",
         "Gadget.colour", "Gadget has no field \"colour\""},
        {"override of absent component",
         scene_with(R"({"prefab": "trucks/truck", "overrides": {"Horns:Horn.pitch": 2}})"), "Truck",
         "Horns:Horn.pitch", "has no Horn"},
        {"override of a wrong value",
         scene_with(R"({"prefab": "trucks/truck", "overrides": {"Horns/H0:Horn.pitch": "high"}})"),
         "Truck", "Horns/H0:Horn.pitch", "got \"high\""},
        {"override without a type",
         scene_with(R"({"prefab": "trucks/truck", "overrides": {"pitch": 2}})"), "Truck", "pitch",
         "Type.field"},
        {"components on a copy",
         scene_with(R"({"prefab": "trucks/truck", "components": [{"type": "Horn"}]})"), "Truck",
         "components", "overrides"},
        {"overrides on a plain object", scene_with(R"({"name": "A", "overrides": {}})"), "A",
         "overrides", "only a copy"},
    };
    return cases;
}

// GoogleTest makes a new fixture for each case, so no engine carries state from one case into the
// next.
class SceneErrorTest : public ::testing::TestWithParam<ErrorCase> {
  protected:
    void SetUp() override {
        register_scene_test_types();
        register_scene_text(engine, R"({"scene": "Good", "objects": [
            {"name": "Keep", "children": [{"name": "Child"}]}]})",
                            scene_data("good.json"));
        // The scene has to be live before the paths are taken, or the later comparison would be
        // between two empty lists.
        engine.load_scene_now("Good");
        before = paths();
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (GameObject* o : engine.all_objects()) out.push_back(o->path());
        return out;
    }

    Engine engine;
    std::vector<std::string> before;
};

TEST_P(SceneErrorTest, Reported) {
    const ErrorCase& c = GetParam();
    // Only the case's text is parsed; the path gives the error its file name and, through its
    // folder, lets templates such as trucks/truck be found.
    const auto file = scene_data("bad.json");
    try {
        register_scene_text(engine, c.text, file);
        // Not FAIL(), which would return here and skip the checks on the engine's state below.
        ADD_FAILURE() << "loaded although: " << c.what;
    } catch (const SceneError& e) {
        SCOPED_TRACE(e.what());
        EXPECT_EQ(e.file(), display_path(file));
        EXPECT_EQ(e.object(), c.object);
        EXPECT_EQ(e.key(), c.key);
        EXPECT_NE(e.detail().find(c.detail), std::string::npos);
        std::string message = e.what();
        EXPECT_TRUE(message.starts_with(display_path(file) + ": "));
        // Faults outside an object, such as text that is not JSON at all, have no name to look
        // for.
        if (!c.object.empty()) {
            EXPECT_NE(message.find("object \"" + c.object + "\""), std::string::npos);
        }
        if (!c.key.empty()) {
            EXPECT_NE(message.find("key \"" + c.key + "\""), std::string::npos);
        }
    }
    // The refusal must leave the engine as it was: the name stays unregistered, the old scene
    // active, and Keep and Keep/Child the only objects.
    EXPECT_FALSE(engine.has_scene("Bad"));
    EXPECT_EQ(engine.active_scene_name(), "Good");
    EXPECT_EQ(paths(), before);
    EXPECT_EQ(engine.object_count(), before.size());  // nothing half-built left in memory
}

INSTANTIATE_TEST_SUITE_P(Bad, SceneErrorTest, ::testing::ValuesIn(error_cases()),
                         [](const ::testing::TestParamInfo<ErrorCase>& p) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // rejects duplicates: "wrong value type" becomes wrong_value_type.
                             // The cast is needed because std::isalnum is undefined for negative
                             // char values.
                             std::string n = p.param.what;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(SceneErrorMessage, ReadsFileObjectKeyThenDetail) {
    register_scene_test_types();
    Engine engine;
    try {
        register_scene_text(engine, gadget_with(R"("count": "two")"), "content/level.json");
        FAIL();
    } catch (const SceneError& e) {
        // Comparing the whole string pins order and punctuation, which the table test checks only
        // in pieces. The detail is taken from the error itself, so its wording stays free.
        EXPECT_EQ(std::string(e.what()),
                  "content/level.json: object \"Canvas/FinishMenu\", key \"Gadget.count\": " +
                      e.detail());
    }
    // A path with no file behind it must give the same exception type as a faulty text.
    EXPECT_THROW(register_scene_file(engine, scene_data("no-such-file.json")), SceneError);
}

TEST(SceneErrorAtLoad, AFaultWhileBuildingLeavesNoObject) {
    // Checking builds into a throwaway engine, which cannot see this fault; the
    // real build then fails halfway and nothing of the scene stays.
    register_scene_test_types();
    Engine engine;
    // First is valid and comes before Second, so there is something to take away again when Second
    // fails.
    register_scene_text(engine, R"({"scene": "F", "objects": [
        {"name": "First", "components": [{"type": "Horn"}]},
        {"name": "Second", "components": [{"type": "Fragile", "value": 3}]}]})",
                        scene_data("fragile.json"));
    // Installed after registration and only in this engine; from here on building Fragile.value
    // fails.
    engine.install_service(std::make_unique<BuildFault>());
    try {
        engine.load_scene_now("F");
        FAIL();
    } catch (const SceneError& e) {
        EXPECT_EQ(e.object(), "Second");
        EXPECT_EQ(e.key(), "Fragile.value");
    }
    // No other scene was loaded beforehand, so an empty list shows that First went too.
    EXPECT_TRUE(engine.all_objects().empty());
    EXPECT_TRUE(engine.service<HookJournal>().lines.empty());  // no awake ran
}

}  // namespace
}  // namespace hp::test
