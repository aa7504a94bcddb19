#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/engine.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_file.hpp"
#include "scene_test_types.hpp"

namespace hp::test {
namespace {

void expect_near(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        register_scene_test_types();
        name = load_scene_file_now(engine, scene_data("full.json"));
    }
    GameObject& at(std::string_view path) {
        GameObject* o = engine.find_path(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    Gadget& gadget(std::string_view path) { return *at(path).get_component<Gadget>(); }
    std::vector<std::string>& journal() { return engine.service<HookJournal>().lines; }

    Engine engine;
    std::string name;
};

TEST_F(SceneLoadTest, ObjectsTagsActivityAndPoses) {
    EXPECT_EQ(name, "Full");
    EXPECT_EQ(engine.active_scene_name(), "Full");
    std::vector<std::string> paths;
    for (GameObject* o : engine.all_objects()) paths.push_back(o->path());
    // Depth first in document order; a copy's own objects come before the
    // children its entry adds.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"Manager", "World", "World/Goal", "World/Goal/Beeper",
                                        "World/Hidden", "World/Sleeper", "Placed", "Truck1",
                                        "Truck1/Horns", "Truck1/Horns/H0", "Truck1/Trailer"}));

    EXPECT_EQ(at("Manager").tag(), "GameController");
    EXPECT_EQ(at("World").tag(), "Untagged");
    EXPECT_EQ(at("Truck1").tag(), "Player");  // from the template
    EXPECT_FALSE(at("World/Hidden").active_self());
    EXPECT_TRUE(at("World/Sleeper").active_in_hierarchy());
    EXPECT_FALSE(gadget("World/Sleeper").enabled());

    // World turns 90 degrees about y, so its child's +z offset lies along +x.
    expect_near(at("World/Goal").transform().position(), {15, 0, 0});
    expect_near(at("World/Goal").transform().local_scale(), {2, 2, 2});
    expect_near(at("World").transform().forward(), {1, 0, 0});
    // A "Transform" component entry sets the object's own Transform.
    EXPECT_EQ(at("Placed").components().size(), 1u);
    expect_near(at("Placed").transform().position(), {1, 2, 3});
    expect_near(at("Placed").transform().up(), {-1, 0, 0});
    // The copy takes its entry's name and pose.
    expect_near(at("Truck1").transform().position(), {0, 0, 20});
    expect_near(at("Truck1").transform().forward(), {0, 0, -1});
    expect_near(at("Truck1/Horns/H0").transform().position(), {0, 1, 20});
}

TEST_F(SceneLoadTest, FieldsOfEveryKind) {
    Gadget& g = gadget("Manager");
    EXPECT_TRUE(g.flag);
    EXPECT_EQ(g.count, 7);
    EXPECT_FLOAT_EQ(g.speed, 2.5f);
    EXPECT_EQ(g.label, "main");
    EXPECT_EQ(g.offset, (Vec3{1, 2, 3}));
    EXPECT_EQ(g.tint, (Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(g.mode, Mode::Fast);    // by name
    EXPECT_EQ(g.backup, Mode::Slow);  // by number
    EXPECT_EQ(g.target.get(), &at("World/Goal"));
    EXPECT_EQ(g.horn.get(), at("World/Goal/Beeper").get_component<Horn>());
    EXPECT_FLOAT_EQ(g.horn->pitch, 1.5f);
    EXPECT_EQ(g.numbers, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(g.stops.size(), 2u);
    EXPECT_EQ(g.stops[0].get(), &at("World"));
    EXPECT_EQ(g.stops[1].get(), &at("World/Goal"));
    ASSERT_TRUE(g.spawn);
    EXPECT_EQ(g.spawn.name, "trucks/truck");
    // Asset references reach the field's codec as written.
    ASSERT_TRUE(g.jingle);
    EXPECT_EQ(g.jingle, engine.service<Assets>().get<AudioClip>("jingle"));
    EXPECT_DOUBLE_EQ(g.jingle->length, 2.5);

    ASSERT_EQ(g.onClick.calls.size(), 2u);
    g.onClick.invoke();
    EXPECT_FLOAT_EQ(g.pressed, 3);
    EXPECT_EQ(g.picked.get(), &at("World/Goal"));
}

TEST_F(SceneLoadTest, CopyKeepsInnerReferencesOverridesLast) {
    Gadget& truck = gadget("Truck1");
    EXPECT_EQ(truck.label, "truck");
    EXPECT_EQ(truck.count, 42);                        // root form
    EXPECT_EQ(truck.target.get(), &at("World/Goal"));  // written in the scene: from its root
    EXPECT_EQ(truck.horn.get(), at("Truck1/Horns/H0").get_component<Horn>());
    ASSERT_EQ(truck.stops.size(), 1u);
    EXPECT_EQ(truck.stops[0].get(), &at("Truck1"));  // "." is the copy's root
    Horn& h0 = *at("Truck1/Horns/H0").get_component<Horn>();
    EXPECT_FLOAT_EQ(h0.pitch, 3);              // child path form
    EXPECT_EQ(h0.owner.get(), &at("Truck1"));  // "." from a child still means the root
}

TEST_F(SceneLoadTest, AwakeAndOnEnableRunAfterEveryFieldIsSet) {
    // Manager's awake reads a reference to an object further down the file;
    // the inactive object wakes not, the disabled behaviour wakes but is not enabled.
    EXPECT_EQ(engine.service<HookJournal>().starting_with("awake"),
              (std::vector<std::string>{"awake Manager label=main target=Goal", "awake Beeper",
                                        "awake Sleeper label=asleep target=null",
                                        "awake Truck1 label=truck target=Goal", "awake H0"}));
    EXPECT_EQ(engine.service<HookJournal>().starting_with("on_enable"),
              (std::vector<std::string>{"on_enable Manager label=main target=Goal",
                                        "on_enable Truck1 label=truck target=Goal"}));
}

TEST_F(SceneLoadTest, CopyAtRunTimeWithPoseAndParent) {
    journal().clear();
    Gadget& manager = gadget("Manager");
    GameObject* copy = instantiate(engine, manager.spawn, {5, 0, 0}, Quat::euler(0, 90, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Truck");
    EXPECT_EQ(copy->parent(), nullptr);
    expect_near(copy->transform().position(), {5, 0, 0});
    expect_near(copy->transform().forward(), {1, 0, 0});
    Gadget& g = *copy->get_component<Gadget>();
    GameObject* h0 = copy->find("Horns/H0");
    ASSERT_NE(h0, nullptr);
    // The copy's references lead into this copy, not into the scene's Truck1.
    EXPECT_EQ(g.target.get(), h0);
    EXPECT_EQ(g.horn.get(), h0->get_component<Horn>());
    EXPECT_EQ(g.count, 1);  // the scene's overrides were for Truck1 only
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"awake Truck label=truck target=H0",
                                        "on_enable Truck label=truck target=H0", "awake H0"}));

    // Under a parent the pose is still the world pose.
    GameObject* child = instantiate(engine, manager.spawn, {0, 3, 0}, Quat{}, &at("World"));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->path(), "World/Truck");
    expect_near(child->transform().position(), {0, 3, 0});
    expect_near(child->transform().forward(), {0, 0, 1});
}

TEST_F(SceneLoadTest, CopyWithoutTemplateOrLiveParentIsNull) {
    EXPECT_EQ(instantiate(engine, PrefabRef{}, {}, {}), nullptr);
    GameObject& world = at("World");
    engine.destroy(world);
    EXPECT_EQ(instantiate(engine, gadget("Manager").spawn, {}, {}, &world), nullptr);
    EXPECT_GE(engine.log().lines().size(), 2u);
}

TEST_F(SceneLoadTest, ReloadingByNameBuildsAFreshCopy) {
    Ref<GameObject> old_manager = &at("Manager");
    gadget("Manager").count = 99;
    engine.load_scene("Full");
    engine.frame(0.02);
    EXPECT_FALSE(old_manager);
    EXPECT_EQ(gadget("Manager").count, 7);
    EXPECT_EQ(engine.all_objects().size(), 11u);
}

TEST(SceneRegister, LastFileUnderANameWins) {
    register_scene_test_types();
    Engine engine;
    auto file = scene_data("inline.json");
    register_scene_text(engine, R"({"scene": "S", "objects": [{"name": "First"}]})", file);
    register_scene_text(engine, R"({"scene": "S", "objects": [{"name": "Second"}]})", file);
    engine.load_scene_now("S");
    EXPECT_EQ(engine.find_path("First"), nullptr);
    EXPECT_NE(engine.find_path("Second"), nullptr);
}

TEST(SceneRegister, TemplatesCopyTemplatesAndMayNameThemselves) {
    register_scene_test_types();
    Engine engine;
    auto file = scene_data("inline.json");
    register_scene_text(engine, R"({"scene": "C", "objects": [
        {"prefab": "trucks/convoy"}, {"prefab": "spawner"}]})",
                        file);
    engine.load_scene_now("C");
    // Overrides written in a template reach from that template's copy root.
    GameObject* lead = engine.find_path("Convoy/Lead");
    GameObject* tail = engine.find_path("Convoy/Tail");
    ASSERT_TRUE(lead && tail);
    EXPECT_EQ(lead->get_component<Gadget>()->label, "lead");
    EXPECT_EQ(tail->get_component<Gadget>()->target.get(), lead);
    EXPECT_EQ(tail->get_component<Gadget>()->horn.get(),
              engine.find_path("Convoy/Tail/Horns/H0")->get_component<Horn>());
    // A template whose field names itself is no cycle: it is copied at run time.
    Gadget& spawner = *engine.find_path("Spawner")->get_component<Gadget>();
    GameObject* again = instantiate(engine, spawner.spawn, {}, {});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_component<Gadget>()->spawn.doc, spawner.spawn.doc);
}

TEST(SceneRegister, TemplatesAreFoundInSearchDirsAndCachedOnce) {
    register_scene_test_types();
    Engine engine;
    auto& library = engine.service<PrefabLibrary>();
    library.search_dirs.push_back(scene_data("trucks"));
    // Not beside the referring file (there is no such folder), so the search dirs.
    auto file = std::filesystem::path("nowhere") / "inline.json";
    register_scene_text(engine, R"({"scene": "D", "objects": [{"prefab": "truck.json"}]})", file);
    auto a = library.load("truck", {});
    auto b = library.load("truck.json", scene_data("trucks"));
    EXPECT_EQ(a, b);
    EXPECT_THROW(library.load("nope", {}), FieldError);
}

// A scene named without a folder (run from its own folder) finds the
// templates beside it: the empty folder is the current one, searched first.
TEST(SceneRegister, BareNameFindsTemplatesInCurrentFolder) {
    register_scene_test_types();
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     ("hp_bare_name_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir / "part.json") << R"({"objects": [{"name": "Part"}]})";
        std::ofstream(dir / "scene.json")
            << R"({"scene": "Bare", "objects": [{"prefab": "part", "name": "P"}]})";
    }
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    Engine engine;
    engine.service<PrefabLibrary>().search_dirs.push_back(scene_data("trucks"));
    std::string error;
    try {
        load_scene_file_now(engine, "scene.json");
    } catch (const SceneError& e) {
        error = e.what();
    }
    std::filesystem::current_path(before);
    EXPECT_EQ(error, "");
    EXPECT_NE(engine.find("P"), nullptr);
    // Not found: the message names the current folder first.
    Engine other;
    other.service<PrefabLibrary>().search_dirs.push_back("content");
    try {
        other.service<PrefabLibrary>().locate("nope", folder_of("scene.json"));
        ADD_FAILURE();
    } catch (const FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("(looked in ., content)"), std::string::npos)
            << e.what();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hp::test
