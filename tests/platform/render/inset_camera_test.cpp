// Cameras that draw into part of the screen (a rear-view mirror): never the
// main view, listed as insets over it in order of depth.

#include <gtest/gtest.h>

#include "content/engine_setup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/reflect/scene_file.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/take_snapshot.hpp"

namespace hp {
namespace {

constexpr const char* kScene = R"({
  "scene": "Insets",
  "objects": [
    { "name": "Cab", "position": [0, 2, 0],
      "components": [ { "type": "Camera", "fieldOfView": 70 } ] },
    { "name": "High", "position": [0, 30, 0],
      "components": [ { "type": "Camera", "fieldOfView": 60, "depth": 3,
                        "rect": [0.1, 0.1, 0.2, 0.2] } ] },
    { "name": "Mirror", "position": [0, 3, -4], "rotation": [10, 180, 0],
      "components": [ { "type": "Camera", "fieldOfView": 30, "depth": 5,
                        "rect": [0.35, 0.64, 0.3, 0.17], "mirrored": true } ] },
    { "name": "Hidden", "active": false,
      "components": [ { "type": "Camera", "depth": 9, "rect": [0, 0, 0.5, 0.5] } ] }
  ]
})";

struct InsetCamera : ::testing::Test {
    InsetCamera() : engine(make_engine({default_content_dir(), true})) {
        engine->load_scene(register_scene_text(*engine, kScene, "insets.json"));
        engine->frame(0.02);
    }
    Camera& camera(const char* path) { return *engine->find_path(path)->get_component<Camera>(); }
    std::unique_ptr<Engine> engine;
};

TEST_F(InsetCamera, TheMainViewIsNeverAnInset) {
    // No camera is tagged "MainCamera": the highest depth would win, but the
    // insets (depth 3 and 5) draw only their part of the screen.
    FrameSnapshot snap = take_snapshot(*engine);
    ASSERT_TRUE(snap.camera.present);
    EXPECT_FLOAT_EQ(snap.camera.fieldOfView, 70);
    // An inset tagged "MainCamera" is not the main view either.
    engine->find_path("Mirror")->set_tag("MainCamera");
    snap = take_snapshot(*engine);
    EXPECT_FLOAT_EQ(snap.camera.fieldOfView, 70);
    // Only insets left: no main view at all (the front end picks one).
    camera("Cab").set_enabled(false);
    snap = take_snapshot(*engine);
    EXPECT_FALSE(snap.camera.present);
    EXPECT_EQ(snap.insets.size(), 2u);
}

TEST_F(InsetCamera, InsetsInOrderOfDepthWithTheirViewport) {
    FrameSnapshot snap = take_snapshot(*engine);
    ASSERT_EQ(snap.insets.size(), 2u);  // the one on an inactive object is left out
    EXPECT_FLOAT_EQ(snap.insets[0].camera.position.y, 30);
    EXPECT_FALSE(snap.insets[0].mirrored);
    const SnapshotInset& mirror = snap.insets[1];
    EXPECT_FLOAT_EQ(mirror.camera.fieldOfView, 30);
    EXPECT_FLOAT_EQ(mirror.camera.position.z, -4);
    EXPECT_TRUE(mirror.mirrored);
    EXPECT_FLOAT_EQ(mirror.viewport.x, 0.35f);
    EXPECT_FLOAT_EQ(mirror.viewport.y, 0.64f);
    EXPECT_FLOAT_EQ(mirror.viewport.width, 0.3f);
    EXPECT_FLOAT_EQ(mirror.viewport.height, 0.17f);
    // A disabled inset is not drawn; the whole screen is no inset.
    camera("Mirror").set_enabled(false);
    camera("High").rect = {0, 0, 1, 1};
    snap = take_snapshot(*engine);
    EXPECT_TRUE(snap.insets.empty());
}

}  // namespace
}  // namespace hp
