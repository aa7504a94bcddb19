// Collision layers: the matrix decides which colliders pair, for contacts and
// triggers alike, within a body's compound too; the table file and the
// scene key "layer".

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "physics_fixture.hpp"
#include "platform/reflect/layers_file.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_file.hpp"

namespace hp::test {
namespace {

// The first group of tests sets the layer table from code and watches which callbacks and contacts
// a running scene produces; the second writes small JSON files and checks what the readers make of
// them or how they fail. In both, a pair is allowed unless it has been switched off, so each test
// turns off the pair it needs and leaves the rest alone. Objects start on layer 0, which pairs
// with both layers used here.
constexpr int kA = 8, kB = 9;

class LayerTest : public PhysicsTest {
  protected:
    // Initialised after the base class, so the engine it refers to already exists.
    CollisionLayers& layers = engine.service<CollisionLayers>();
    void SetUp() override {
        layers.loaded = true;  // no file: this test defines the table
        layers.define(kA, "A");
        layers.define(kB, "B");
        layers.set_pairs(kA, kB, false);
    }
};

TEST_F(LayerTest, TheMatrixDecidesContactsAndTriggers) {
    struct Case {
        int ground, crate;
        bool pairs;
    };
    // The switched-off pair is tried both ways round, since the order of the two layers must not
    // matter. The other cases show that each of the two still pairs with itself or with layer 0.
    for (const Case c : {Case{kA, kB, false}, Case{kB, kA, false}, Case{kA, kA, true},
                         Case{0, kB, true}, Case{kB, kB, true}}) {
        SCOPED_TRACE(std::to_string(c.ground) + " with " + std::to_string(c.crate));
        PhysicsScene s;
        // Each case runs in a scene with its own engine, so the table set up by the fixture does
        // not apply and has to be filled again before the first step.
        auto& table = s.engine.service<CollisionLayers>();
        table.loaded = true;
        table.set_pairs(kA, kB, false);
        GameObject& ground = s.ground(40);
        ground.set_layer(c.ground);
        GameObject& zone = s.object("Zone", {0, 1, 0});
        s.box(zone, {2, 2, 2}, true);
        // The zone shares the ground's layer, so one matrix entry decides both the trigger and the
        // contact. It spans y = 0 to 2 and the crate starts above it, so the crate must cross it
        // on the way down.
        zone.set_layer(c.ground);
        CallbackLog& zone_log = s.log_on(zone);
        RigidBody& crate = s.crate("Crate", {0, 3, 0});
        crate.game_object().set_layer(c.crate);
        CallbackLog& crate_log = s.log_on(crate.game_object());
        // Long enough for both outcomes: a crate that pairs has landed, while one that does not
        // has fallen about 11 m and is far below the slab.
        s.seconds(1.5);
        const float y = crate.transform().position().y;
        EXPECT_EQ(zone_log.count("enter:Crate"), c.pairs ? 1u : 0u);
        EXPECT_EQ(crate_log.count("collision_enter:Ground"), c.pairs ? 1u : 0u);
        if (c.pairs)
            EXPECT_NEAR(y, 0.5f, 0.05f);  // rests on the ground
        else
            EXPECT_LT(y, -2.0f);  // fell through it
    }
}

TEST_F(LayerTest, EachColliderOfABodyKeepsItsOwnLayer) {
    // One body, two child colliders side by side in one static trigger: only
    // the child whose layer pairs with the trigger's is reported.
    GameObject& zone = object("Zone");
    // Spans x = -2 to 2, so both children lie wholly inside and only their layers can tell them
    // apart.
    box(zone, {4, 2, 2}, true);
    zone.set_layer(kA);
    CallbackLog& log = log_on(zone);
    GameObject& root = object("Root", {0, 0, 0});
    body(root).useGravity = false;
    GameObject& left = object("Left", {-1, 0, 0}, &root);
    box(left, {0.5f, 0.5f, 0.5f});
    left.set_layer(kB);
    GameObject& right = object("Right", {1, 0, 0}, &root);
    box(right, {0.5f, 0.5f, 0.5f});
    steps(3);
    EXPECT_EQ(log.count("enter:Left"), 0u);
    EXPECT_EQ(log.count("enter:Right"), 1u);
    // The first of the three steps reports the enter, the other two a stay each.
    EXPECT_EQ(log.count("stay:Right"), 2u);
}

TEST_F(LayerTest, ALayerOrMatrixChangeRefiltersAtTheNextStep) {
    GameObject& zone = object("Zone");
    box(zone, {2, 2, 2}, true);
    CallbackLog& log = log_on(zone);
    RigidBody& probe = crate("Probe", {0, 0, 0});
    probe.useGravity = false;
    steps(2);
    // take() also empties the log, so each later comparison sees only the lines of its own two
    // steps.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"enter:Probe", "stay:Probe"}));
    zone.set_layer(kA);
    // Either change alone would still leave an allowed pair; only the two together reach the one
    // switched off in SetUp.
    probe.game_object().set_layer(kB);
    steps(2);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"exit:Probe"}));
    // Neither object is touched here, so the change in the table alone must bring the overlap
    // back.
    layers.set_pairs(kA, kB, true);
    steps(2);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"enter:Probe", "stay:Probe"}));
}

class LayerFileTest : public ::testing::Test {
  protected:
    // The process id keeps test processes running at the same time out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hp_layers_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path write(const std::string& name, const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, so the text is on file
        // before the path is handed back.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
};

TEST_F(LayerFileTest, TheContentTableNamesTheCrowdLayers) {
    CollisionLayers table;
    read_collision_layers(table, HP_CONTENT_DIR "/layers.json");
    EXPECT_EQ(table.find("Default"), 0);
    // value() throws when the name is missing, which fails the test here instead of checking pairs
    // of a wrong layer.
    const int ragdoll = table.find("Ragdoll").value();
    const int pedestrian = table.find("Pedestrian").value();
    const int zone = table.find("TrafficZone").value();
    const int vehicle = table.find("Vehicle").value();
    EXPECT_FALSE(table.pairs(pedestrian, ragdoll));  // a figure's trigger and its own bones
    EXPECT_FALSE(table.pairs(pedestrian, 0));        // walkers and the ground
    EXPECT_TRUE(table.pairs(pedestrian, zone));
    EXPECT_TRUE(table.pairs(pedestrian, vehicle));
    EXPECT_TRUE(table.pairs(ragdoll, 0));
}

TEST_F(LayerFileTest, FaultsNameFileAndKeyAndKeepTheTable) {
    struct Case {
        const char* text;
        const char* key;
    };
    // Each text is valid JSON with one fault. The expected key points to the entry at fault: for a
    // repeated name the second use, for a bad pair the whole pair.
    for (const Case c : {
             Case{R"({"layers": ["Default", "A", "A"]})", "layers[2]"},
             Case{R"({"layers": ["Default", 3]})", "layers[1]"},
             Case{R"({"layers": ["Default"], "ignore": [["Default", "Nope"]]})", "ignore[0]"},
             Case{R"({"layers": ["Default"], "ignore": [[0, 40]]})", "ignore[0]"},
             Case{R"({"layers": ["Default"], "colors": []})", "colors"},
         }) {
        SCOPED_TRACE(c.text);
        CollisionLayers table;
        // Serves as a marker: a reader that cleared or replaced the table before finding the fault
        // would leave this pair allowed again.
        table.set_pairs(3, 4, false);
        const auto file = write("layers.json", c.text);
        try {
            read_collision_layers(table, file);
            ADD_FAILURE() << "no error";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.key(), c.key);
            EXPECT_NE(std::string(e.what()).find("layers.json"), std::string::npos);
        }
        EXPECT_FALSE(table.pairs(3, 4));
        EXPECT_FALSE(table.loaded);
    }
}

TEST_F(LayerFileTest, SceneObjectsTakeALayerByNameOrNumber) {
    // A layer's number is its place in the array, so the ninth entry is layer 8.
    write("layers.json", R"({"layers": ["Default", "", "", "", "", "", "", "", "Ragdoll"],
                             "ignore": [["Ragdoll", "Ragdoll"]]})");
    const auto scene = write("s.json", R"({"scene": "S", "objects": [
        {"name": "Bone", "layer": "Ragdoll"}, {"name": "Other", "layer": 3}, {"name": "Plain"}]})");
    Engine engine;
    // The layer file is looked up through these directories, so this must come before the scene is
    // loaded.
    engine.service<PrefabLibrary>().search_dirs.push_back(dir);
    load_scene_file_now(engine, scene);
    EXPECT_EQ(engine.find("Bone")->layer(), 8);
    EXPECT_EQ(engine.find("Other")->layer(), 3);
    EXPECT_EQ(engine.find("Plain")->layer(), 0);
    EXPECT_FALSE(engine.service<CollisionLayers>().pairs(8, 8));  // the file was read

    // The name is one letter short. It must be reported with its object and key, not quietly
    // turned into layer 0.
    const auto bad = write("bad.json", R"({"scene": "Bad", "objects": [
        {"name": "Bone", "layer": "Ragdol"}]})");
    try {
        load_scene_file_now(engine, bad);
        ADD_FAILURE() << "no error";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.object(), "Bone");
        EXPECT_EQ(e.key(), "layer");
    }
}

}  // namespace
}  // namespace hp::test
