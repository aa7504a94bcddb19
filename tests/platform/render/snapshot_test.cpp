// The frame snapshot: what a front end reads after a frame, built only on
// request from the engine's state.

#include <gtest/gtest.h>

#include <set>

#include "content/engine_setup.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/frame_stats.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/take_snapshot.hpp"
#include "platform/render/ui_control.hpp"

namespace hp::test {
namespace {

// The tests index draws and widgets by their place in this text, so adding or moving an object
// shifts what they read. Hidden and Closed are inactive and must leave no trace in a snapshot. Box
// and Twin both name snap_red, and only Box gives its colour.
constexpr const char* kScene = R"({
  "scene": "SnapshotScene",
  "objects": [
    { "name": "Sun", "rotation": [50, 30, 0],
      "components": [ { "type": "Light", "lightType": "Directional", "intensity": 0.8,
                        "color": [1, 0.9, 0.8] } ] },
    { "name": "Cam", "tag": "MainCamera", "position": [0, 2, -10],
      "components": [ { "type": "Camera", "fieldOfView": 50 } ] },
    { "name": "Box", "position": [1, 2, 3], "scale": [2, 1, 1],
      "components": [
        { "type": "MeshFilter", "mesh": "Cylinder", "size": [1, 4, 1], "center": [0, 2, 0] },
        { "type": "MeshRenderer", "materials": [
            { "asset": "snap_red", "color": [1, 0, 0], "texture": "asphalt", "tiling": [4, 2] },
            { "asset": "snap_glow", "color": [0, 0.2, 0], "emission": [0, 1, 0] } ] } ] },
    { "name": "Twin", "components": [ { "type": "MeshRenderer", "materials": [ { "asset": "snap_red" } ] } ] },
    { "name": "Hidden", "active": false,
      "components": [ { "type": "MeshRenderer", "materials": [ { "asset": "snap_red" } ] } ] },
    { "name": "Canvas",
      "children": [
        { "name": "Panel", "components": [
            { "type": "RectTransform", "rect": [0, 0, 200, 100] },
            { "type": "Image", "color": [0, 0, 1, 0.5] } ],
          "children": [
            { "name": "Label", "components": [
                { "type": "RectTransform", "rect": [10, 10, 180, 30] },
                { "type": "Text", "text": "Hız ışık", "fontSize": 20, "alignment": "MiddleCenter" } ] },
            { "name": "Go", "components": [
                { "type": "RectTransform", "rect": [10, 50, 80, 40] },
                { "type": "Image", "color": [1, 1, 1, 1], "sprite": { "asset": "button_go" } },
                { "type": "Button" } ] },
            { "name": "Volume", "components": [
                { "type": "RectTransform", "rect": [100, 50, 100, 20] },
                { "type": "Slider", "minValue": 0, "maxValue": 10, "value": 2.5 } ] },
            { "name": "Plate", "components": [
                { "type": "RectTransform", "rect": [100, 75, 100, 20] },
                { "type": "InputField", "text": "34 TR" } ] }
          ] },
        { "name": "Closed", "active": false, "components": [
            { "type": "RectTransform", "rect": [0, 0, 50, 50] }, { "type": "Image" } ] }
      ] }
  ]
})";

// Loads the scene and runs one frame before each test. The snapshot starts empty: a test has to
// assign snap before it calls ui().
struct Snapshot : ::testing::Test {
    Snapshot() : engine(make_engine({default_content_dir(), true})) {
        std::string name = register_scene_text(*engine, kScene, "snapshot.json");
        engine->load_scene(name);
        engine->frame(0.02);
    }
    // Finds the nth widget of a kind, counting from 0, or null if there are too few. The count
    // drops only on a widget of the right kind, because && skips the right side otherwise: with
    // nth 1 the first Image lowers it to 0 and the second is returned. The pointer leads into
    // snap.ui, so it is stale once snap is assigned again.
    const UiDraw* ui(UiDraw::Kind kind, std::size_t nth = 0) const {
        for (const UiDraw& d : snap.ui)
            if (d.kind == kind && nth-- == 0) return &d;
        return nullptr;
    }
    std::unique_ptr<Engine> engine;
    FrameSnapshot snap;
};

TEST_F(Snapshot, CameraLightsAndScreen) {
    // Set before the snapshot is taken, since the snapshot holds the size as it was at that
    // moment.
    engine->service<App>().set_screen_size(640, 360);
    snap = take_snapshot(*engine);
    EXPECT_EQ(snap.frame, engine->frame_count());
    EXPECT_EQ(snap.screenWidth, 640);
    EXPECT_EQ(snap.screenHeight, 360);
    ASSERT_TRUE(snap.camera.present);
    EXPECT_FLOAT_EQ(snap.camera.fieldOfView, 50);
    EXPECT_FLOAT_EQ(snap.camera.position.z, -10);
    ASSERT_EQ(snap.lights.size(), 1u);
    EXPECT_EQ(snap.lights[0].type, LightType::Directional);
    EXPECT_FLOAT_EQ(snap.lights[0].intensity, 0.8f);
    // A light shines along its object's forward axis, so the expected direction is that axis
    // turned by the Sun's rotation.
    Vec3 forward = Quat::euler(50, 30, 0) * Vec3::forward();
    EXPECT_NEAR(snap.lights[0].direction.y, forward.y, 1e-5);
    // The quality level is an index into the list of names.
    EXPECT_EQ(snap.qualityName, engine->service<App>().quality_names()[static_cast<std::size_t>(
                                    engine->service<App>().quality_level())]);
}

TEST_F(Snapshot, OneDrawPerSlotSharedMaterialsOnce) {
    snap = take_snapshot(*engine);
    // Box: two slots; Twin: one; Hidden is inactive.
    ASSERT_EQ(snap.draws.size(), 3u);
    // Four material slots name snap_red or snap_glow, one of them on the inactive object, yet each
    // asset is listed once. Draws refer to it by index, which is why Twin and the first slot of
    // Box share a number.
    ASSERT_EQ(snap.materials.size(), 2u);
    const SnapshotDraw &a = snap.draws[0], &b = snap.draws[1], &twin = snap.draws[2];
    EXPECT_EQ(a.mesh, MeshShape::Cylinder);
    EXPECT_EQ(a.slot, 0);
    EXPECT_EQ(b.slot, 1);
    EXPECT_EQ(twin.mesh, MeshShape::Cube);  // no MeshFilter: a unit cube
    EXPECT_EQ(twin.material, a.material);
    // World matrix: the pose and scale, then the mesh's size and centre.
    Vec3 top = a.world.transform_point({0, 0.5f, 0});
    // The point is the middle of the unit mesh's top. In y, 0.5 times size 4 is 2, plus centre 2
    // and position 2 makes 6; x stays at the object's 1.
    EXPECT_NEAR(top.x, 1, 1e-5);
    EXPECT_NEAR(top.y, 2 + 2 + 2, 1e-5);  // centre 2 up, half of 4 tall
    // In x, 0.5 times size 1 times scale 2 is 1, and position 1 makes 2.
    Vec3 side = a.world.transform_point({0.5f, 0, 0});
    EXPECT_NEAR(side.x, 1 + 0.5f * 2, 1e-5);  // object scale 2 in x

    const SnapshotMaterial& red = snap.materials[a.material];
    EXPECT_EQ(red.name, "snap_red");
    EXPECT_EQ(red.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(red.texture, "asphalt");
    EXPECT_FLOAT_EQ(red.tiling.x, 4);
    EXPECT_FALSE(red.emissive);
    // The emission colour is filled in even while emission is off, so a reader has to look at
    // emissive before using it.
    const SnapshotMaterial& glow = snap.materials[b.material];
    EXPECT_EQ(glow.emission, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(glow.emissive);
}

TEST_F(Snapshot, EmissionFollowsTheKeyword) {
    auto* r = engine->find_path("Box")->get_component<MeshRenderer>();
    // Asking the renderer for its material gives it an instance of its own, as the name checked
    // below shows.
    r->material(1)->EnableKeyword("_EMISSION");
    snap = take_snapshot(*engine);
    // Still two: the instance takes the place of snap_glow, which no other renderer uses.
    ASSERT_EQ(snap.materials.size(), 2u);
    EXPECT_TRUE(snap.materials[snap.draws[1].material].emissive);
    EXPECT_EQ(snap.materials[snap.draws[1].material].name, "snap_glow (Instance)");
    // A material without an emission colour glows in its own colour.
    r->material(0)->EnableKeyword("_EMISSION");
    snap = take_snapshot(*engine);
    // snap_red has no emission in the scene, so its red colour comes back as the emission.
    EXPECT_EQ(snap.materials[snap.draws[0].material].emission, (Color{1, 0, 0, 1}));
}

TEST_F(Snapshot, UiListInDrawOrderWithoutHiddenWidgets) {
    snap = take_snapshot(*engine);
    std::vector<UiDraw::Kind> kinds;
    for (const UiDraw& d : snap.ui) kinds.push_back(d.kind);
    using K = UiDraw::Kind;
    // These are Panel, Label, Go, Volume and Plate: a parent comes before its children, and
    // siblings keep the order of the file. The Button on Go adds no entry beside its Image, and
    // Closed is left out because it is inactive.
    EXPECT_EQ(kinds, (std::vector<K>{K::Image, K::Text, K::Image, K::Slider, K::InputField}));
    const UiDraw* label = ui(K::Text);
    EXPECT_EQ(label->text, "Hız ışık");
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(label->rect, (Rect{10, 10, 180, 30}));
    // Image 0 is the Panel, so the button's picture is number 1.
    EXPECT_EQ(ui(K::Image, 1)->sprite, "button_go");
    // The fill is the value's share of the range: 2.5 between 0 and 10 gives 0.25.
    EXPECT_FLOAT_EQ(ui(K::Slider)->fill, 0.25f);
    EXPECT_EQ(ui(K::InputField)->text, "34 TR");
}

TEST_F(Snapshot, ButtonPressedAndDisabledTints) {
    // Go covers x 10 to 90 and y 50 to 90, so this point is its centre. A frame runs after each
    // pointer change, before the snapshot that is checked.
    engine->service<Input>().pointer_down({50, 70});
    engine->frame(0.02);
    snap = take_snapshot(*engine);
    // The picture is white, so the red channel shows the pressed tint itself.
    EXPECT_NEAR(ui(UiDraw::Kind::Image, 1)->color.r, 0.78f, 1e-5);
    engine->service<Input>().pointer_up({50, 70});
    engine->frame(0.02);
    snap = take_snapshot(*engine);
    EXPECT_FLOAT_EQ(ui(UiDraw::Kind::Image, 1)->color.r, 1);
    engine->find_path("Canvas/Panel/Go")->get_component<Button>()->interactable = false;
    // No frame is needed here: the snapshot reads interactable straight from the widget, and the
    // disabled tint halves the alpha from 1 to 0.5.
    snap = take_snapshot(*engine);
    EXPECT_FLOAT_EQ(ui(UiDraw::Kind::Image, 1)->color.a, 0.5f);
    EXPECT_FALSE(ui(UiDraw::Kind::Image, 1)->interactable);
}

// The front end names widgets by id and works them through the command
// queue: a press reaches a slider or text box by the engine's routing, the
// slider follows its pointer until released, and typing goes to the text box
// the snapshot says is typed into.
TEST_F(Snapshot, WidgetsWorkedThroughCommands) {
    snap = take_snapshot(*engine);
    auto* slider = engine->find_path("Canvas/Panel/Volume")->get_component<Slider>();
    auto* field = engine->find_path("Canvas/Panel/Plate")->get_component<InputField>();
    EXPECT_EQ(ui(UiDraw::Kind::Slider)->widget, widget_id(*slider));
    EXPECT_EQ(ui(UiDraw::Kind::InputField)->widget, widget_id(*field));
    EXPECT_EQ(snap.typing, 0u);

    UiControl& control = engine->service<UiControl>();
    UiCommands commands;
    commands.press({175, 60}, 1);
    commands.slide({125, 0}, 1);  // a drag follows x wherever the pointer goes
    control.apply(commands);
    EXPECT_TRUE(commands.empty());
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_EQ(control.dragging(1), slider);
    commands.release(1);
    commands.slide({175, 60}, 1);  // released: no longer dragged
    commands.press({50, 70}, 2);   // the button takes this one
    commands.slide({190, 60}, 2);
    control.apply(commands);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);

    std::string ended;
    field->end_edit().subscribe(*field, [&](const std::string& t) { ended = t; });
    commands.press({150, 85}, 0);
    control.apply(commands);
    snap = take_snapshot(*engine);
    const WidgetId plate = snap.typing;
    ASSERT_EQ(plate, widget_id(*field));
    commands.type(plate, "ğ");
    commands.type(plate + 1, "x");  // not the text box typed into
    control.apply(commands);
    EXPECT_EQ(field->text(), "34 TRğ");
    commands.erase(plate);  // the whole two-byte letter
    commands.erase(plate);
    commands.submit(plate);
    commands.type(plate, "after");  // the edit is over
    control.apply(commands);
    EXPECT_EQ(field->text(), "34 T");
    EXPECT_EQ(ended, "34 T");
    EXPECT_EQ(take_snapshot(*engine).typing, 0u);

    // A mouse press elsewhere ends the typing; a finger's does not.
    for (auto [pointer, still] : {std::pair{3, true}, std::pair{0, false}}) {
        commands.press({150, 85}, 0);
        commands.press({50, 70}, pointer);
        control.apply(commands);
        EXPECT_EQ(control.typing() != 0, still) << pointer;
    }

    // Gone widgets are left alone.
    commands.press({150, 85}, 0);
    commands.press({175, 60}, 1);
    control.apply(commands);
    engine->destroy(*engine->find_path("Canvas/Panel"));
    engine->frame(0.02);
    EXPECT_EQ(control.typing(), 0u);
    EXPECT_EQ(control.dragging(1), nullptr);
    commands.slide({120, 60}, 1);
    commands.type(plate, "x");
    control.apply(commands);
}

// The pad's focus rectangle, the frame counter's figures and the window's
// wishes travel in the snapshot.
TEST_F(Snapshot, FocusStatsAndWindowState) {
    snap = take_snapshot(*engine);
    EXPECT_FALSE(snap.focusPresent) << "no pad, no focus";
    EXPECT_FALSE(snap.stats.shown);
    EXPECT_FALSE(snap.muted);
    EXPECT_FALSE(snap.quitRequested);
    engine->service<Input>().pad_connected(1);
    engine->service<FrameStats>().set_shown(true);
    engine->service<App>().set_full_screen(true);
    engine->frame(0.02);
    engine->frame(0.02);
    snap = take_snapshot(*engine);
    EXPECT_TRUE(snap.focusPresent);
    EXPECT_EQ(snap.focusRect, (Rect{10, 50, 80, 40}));
    EXPECT_TRUE(snap.stats.shown);
    EXPECT_EQ(snap.stats.samples.size(), 2u);
    EXPECT_EQ(snap.stats.history, FrameStats::kHistory);
    EXPECT_TRUE(snap.fullScreen);
    engine->service<App>().quit();
    EXPECT_TRUE(take_snapshot(*engine).quitRequested);
}

TEST_F(Snapshot, SkyComesFromTheScenesSkyMaterial) {
    snap = take_snapshot(*engine);
    EXPECT_FALSE(snap.sky.present);
    // The scene text names no such material; it is fetched by name here and then handed to App,
    // where the snapshot finds the sky.
    auto sky = engine->service<Assets>().get<Material>("snap_sky");
    sky->color = {0.9f, 0.5f, 0.2f, 1};
    engine->service<App>().set_sky_material(sky);
    snap = take_snapshot(*engine);
    EXPECT_TRUE(snap.sky.present);
    EXPECT_EQ(snap.sky.material, "snap_sky");
    EXPECT_EQ(snap.sky.color, sky->color);
}

}  // namespace
}  // namespace hp::test

namespace hp::test {
namespace {

// A label or picture without a rectangle of its own lays out over its
// parent's; an image with such a label (or a Text of its own) says it is
// labelled, so the front end draws no sprite-name caption on it, also while
// that label is hidden.
TEST(SnapshotLayout, ChildrenWithoutARectLayOutOverTheirParent) {
    auto engine = make_engine({default_content_dir(), true});
    const std::string name = register_scene_text(*engine, R"({ "scene": "Tiles", "objects": [
      { "name": "Canvas", "children": [
        { "name": "Named", "components": [
            { "type": "RectTransform", "rect": [10, 20, 100, 80] },
            { "type": "Image", "sprite": { "asset": "level_tile" } } ],
          "children": [ { "name": "Number", "components": [ { "type": "Text", "text": "7" } ] } ] },
        { "name": "Bare", "components": [
            { "type": "RectTransform", "rect": [200, 20, 100, 80] },
            { "type": "Image", "sprite": { "asset": "lock" } } ],
          "children": [ { "name": "Elsewhere", "components": [
            { "type": "RectTransform", "rect": [200, 0, 100, 20] },
            { "type": "Text", "text": "00:00" } ] } ] } ] } ] })",
                                                 "tiles.json");
    engine->load_scene(name);
    engine->frame(0.02);
    const FrameSnapshot snap = take_snapshot(*engine);
    ASSERT_EQ(snap.ui.size(), 4u);
    EXPECT_TRUE(snap.ui[0].labelled);                     // its child lies over it
    EXPECT_EQ(snap.ui[1].rect, (Rect{10, 20, 100, 80}));  // the parent's rectangle
    EXPECT_EQ(snap.ui[1].text, "7");
    EXPECT_FALSE(snap.ui[2].labelled);  // its child has a place of its own
    EXPECT_EQ(snap.ui[3].rect, (Rect{200, 0, 100, 20}));

    // Its number hidden for now (a locked level), the tile still reads no sprite name.
    engine->find_path("Canvas/Named/Number")->set_active(false);
    engine->frame(0.02);
    const FrameSnapshot hidden = take_snapshot(*engine);
    ASSERT_EQ(hidden.ui.size(), 3u);
    EXPECT_TRUE(hidden.ui[0].labelled);
}

// A sound source is named by its component id, which no later source gets,
// though a new one may well be made at a freed one's address: a front end keeps
// each source's voice and start count by it.
TEST(SnapshotSounds, ANewSourceIsNeverTakenForAFreedOne) {
    Engine engine;
    std::set<std::uint64_t> ids;
    std::set<const void*> places;
    for (int i = 0; i < 20; ++i) {
        GameObject& o = engine.create_object("Speaker");
        places.insert(&o.add_component<AudioSource>());
        engine.frame(0.02);
        FrameSnapshot f = take_snapshot(engine);
        ASSERT_EQ(f.sounds.size(), 1u);
        ids.insert(f.sounds[0].id);
        engine.destroy(o);
        engine.frame(0.02);  // freed at step 9
    }
    EXPECT_EQ(ids.size(), 20u) << "at " << places.size() << " addresses";
}

}  // namespace
}  // namespace hp::test
