// The inspector: the scene tree, every registered field of a component read
// through the registry, a live edit the game reads at its next frame, and
// the store copied to a file.
#include "app/lib/inspector/inspector.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "content/engine_setup.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/log.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"

namespace hp::inspect {
namespace {

namespace fs = std::filesystem;

// Each test gets its own engine with Yard loaded and two frames of 0.02 s already run, so an edit
// made in one test cannot show up in another.
class InspectorTest : public ::testing::Test {
  protected:
    InspectorTest() {
        EngineSetup setup;
        setup.scripted = true;
        setup.content_dir = default_content_dir();
        engine = make_engine(setup);
        engine->load_scene_now("Yard");
        engine->frame(0.02);
        engine->frame(0.02);
    }
    // The path is looked up on every call and the result is dereferenced unchecked, so Yard must
    // keep an object at TruckRig/Truck.
    GameObject& truck() { return *engine->find_path("TruckRig/Truck"); }
    std::unique_ptr<Engine> engine;
};

TEST_F(InspectorTest, TreeAndFieldsComeFromTheRegistry) {
    Inspector in(*engine);
    const auto tree = in.tree();
    // Rows are matched by object address, not by name, so another object that happens to be called
    // Truck cannot satisfy the search.
    auto row = std::find_if(tree.begin(), tree.end(),
                            [&](const TreeRow& r) { return r.object == &truck(); });
    ASSERT_NE(row, tree.end());
    // Depth counts from 0 at the top: TruckRig is 0 and its child Truck is 1.
    EXPECT_EQ(row->depth, 1);
    EXPECT_EQ(row->name, "Truck");
    const auto views = in.components(truck());
    auto input = std::find_if(views.begin(), views.end(),
                              [](const ComponentView& v) { return v.type_name == "InputSystem"; });
    ASSERT_NE(input, views.end());
    // Every registered field, private ones included, in registration order.
    ASSERT_EQ(input->fields.size(), input->type->fields.size());
    EXPECT_EQ(input->fields[0].name, "enabled");  // the base class's first
    // The name must match the registered spelling letter for letter, double l included.
    auto scheme = std::find_if(input->fields.begin(), input->fields.end(),
                               [](const FieldRow& f) { return f.name == "controllType"; });
    ASSERT_NE(scheme, input->fields.end());
    EXPECT_EQ(scheme->value, "Keyboard");
}

TEST_F(InspectorTest, AnEditIsReadByTheGameAtTheNextFrame) {
    Inspector in(*engine);
    // Reverse chosen by an edit while Up is held: the next frame drives backwards.
    engine->service<Input>().press(Key::Up);
    // An empty string means the edit was made; a refusal returns its message instead.
    EXPECT_EQ(in.set_field(truck(), "InputSystem", "reversing", true), "");
    engine->frame(0.02);
    const TypeInfo* t = type_registry().find("InputSystem");
    Component* c = type_registry().component_of(truck(), *t);
    SceneContext ctx(*engine);
    EXPECT_EQ(t->field("motorInput")->get(*c, ctx), -1);
    // back() needs the edit to be the newest line, so this comes before the position edit below
    // and holds only while the frame in between logs nothing.
    EXPECT_EQ(engine->log().lines().back(),
              "inspector: TruckRig/Truck InputSystem.reversing = true");
    // The text form takes a vector as its numbers joined by commas.
    EXPECT_EQ(in.set_field_text(*engine->find_path("TruckRig"), "Transform", "position", "1,2,3"),
              "");
    EXPECT_EQ(engine->find_path("TruckRig")->transform().position(), (Vec3{1, 2, 3}));
    // Refusals name what is wrong.
    EXPECT_EQ(in.set_field(truck(), "Nope", "x", 1), "unknown type \"Nope\"");
    EXPECT_EQ(in.set_field(truck(), "InputSystem", "nope", 1), "InputSystem has no field \"nope\"");
    // Only a refusal is required here; the wording for text that is not a number is left open.
    EXPECT_NE(in.set_field_text(truck(), "InputSystem", "motorInput", "fast"), "");
    in.set_time_scale(0.25);
    EXPECT_DOUBLE_EQ(engine->time_scale(), 0.25);
}

TEST_F(InspectorTest, TheStoreIsCopiedToANewSaveFile) {
    // mkdtemp replaces the six X's in place, so the template is a writable string and holds the
    // real folder name afterwards.
    std::string tmpl = (fs::temp_directory_path() / "hp_inspect.XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path file = fs::path(tmpl) / "copy.db";
    save_store(*engine).set_int("Coins", 77);
    save_store(*engine).set_string("username", "HP 1");
    Inspector in(*engine);
    EXPECT_EQ(in.write_store(file), "");
    // The second call finds the file just written and must refuse rather than overwrite it.
    EXPECT_EQ(in.write_store(file), file.string() + " exists already");
    Log log;
    // Opening the copy as a separate store proves the values come from the file and not from the
    // running engine.
    SaveStore copy = SaveStore::open_file(file, log);
    EXPECT_EQ(copy.get_int("Coins"), 77);
    EXPECT_EQ(copy.get_string("username"), "HP 1");
    fs::remove_all(tmpl);
}

}  // namespace
}  // namespace hp::inspect
