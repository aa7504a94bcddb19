#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Plain types only: a front end reads the snapshot without the engine.
#include "platform/engine/frame_sample.hpp"
#include "platform/engine/light_type.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/quality.hpp"
#include "platform/engine/record_list.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/text_anchor.hpp"
#include "platform/render/mat4.hpp"

namespace hp {

// What a front end draws after a frame: a read-only copy of the render state
// of the engine (camera, lights, renderers, sky, UI), taken on request. The
// engine never builds one by itself, so a headless run never pays for it.
// It holds plain values only, never a live object: a widget the front end
// works on is named by its id (see ui_commands.hpp).

enum class MeshShape : std::uint8_t { Cube, Cylinder, Sphere, Capsule, Plane, Cone, Wheel };
inline constexpr int kMeshShapeCount = 7;

// "Cube", "Cylinder", ... (any other name is a cube).
MeshShape mesh_shape_of(std::string_view name);

struct SnapshotCamera {
    bool present = false;  // false: no enabled camera; the front end picks a view
    Vec3 position{};
    Quat rotation{};
    float fieldOfView = 60, nearClipPlane = 0.3f, farClipPlane = 1000;
};

// A camera drawing into part of the screen, over the main view.
struct SnapshotInset {
    SnapshotCamera camera;
    Rect viewport{0, 0, 1, 1};  // fractions of the screen, as Camera::rect
    bool mirrored = false;
};

struct SnapshotLight {
    LightType type = LightType::Point;
    Vec3 position{};
    Vec3 direction{0, 0, 1};  // where it shines (the object's forward)
    Color color{};
    float intensity = 1;
    float range = 10;
};

struct SnapshotMaterial {
    std::string name;
    Color color{};
    bool emissive = false;  // "_EMISSION" is on
    Color emission{};       // "_EmissionColor", else the main colour
    std::string texture;    // the main texture's name, empty for none
    Vec2 tiling{1, 1}, offset{};
};

// One mesh drawn with one material: a renderer gives one per material slot
// (later slots draw over the earlier ones, as common engines do with extra
// materials).
struct SnapshotDraw {
    MeshShape mesh = MeshShape::Cube;
    std::uint32_t material = 0;  // index into FrameSnapshot::materials
    std::uint8_t slot = 0;       // the material's slot on its renderer
    Mat4 world;                  // unit mesh to world: pose, scale, mesh size and centre
};

struct SnapshotSky {
    bool present = false;  // a sky material is set for the scene
    std::string material;
    Color color{0.52f, 0.68f, 0.86f, 1};  // the sky's main colour (the horizon)
};

// A slider or text box, the same from frame to frame while it lives (0: none).
using WidgetId = std::uint64_t;

// A UI element, in draw order (creation order of the objects, so a parent
// under its children, and later objects over earlier ones).
struct UiDraw {
    enum class Kind : std::uint8_t { Image, Text, Slider, InputField };
    Kind kind = Kind::Image;
    Rect rect{};  // screen pixels, origin lower left
    Color color{};
    std::string sprite;     // Image: the sprite's name, empty for a plain colour
    bool labelled = false;  // Image: a Text on it or a child says what it is
    float fill = 1;         // Image: fill amount; Slider: the value in 0..1 of its range
    std::string text;       // Text, InputField
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool interactable = true;
    WidgetId widget = 0;  // Slider, InputField: which one (for the front end's commands)
};

// An enabled AudioSource on an active object.
struct SnapshotSound {
    std::uint64_t id = 0;  // the source's Component::id, never another's
    std::string clip;      // empty: no clip
    double clipLength = 0;
    bool playing = false, paused = false, loop = false;
    float volume = 1, pitch = 1, spatialBlend = 0;
    Vec3 position{};
    double playTime = 0;
    std::uint64_t starts = 0;        // clips ever started on it, one-shots included
    std::vector<PlayedClip> recent;  // the latest of those starts, oldest first
};
inline constexpr std::size_t kRecentStarts = 8;

// The frame counter's figures (FrameStats), while the counter is shown.
struct SnapshotStats {
    bool shown = false;
    double framesPerSecond = 0;
    FrameSample mean;
    std::vector<FrameSample> samples;  // the recorded frames, newest first
    std::size_t history = 120;         // how many frames the record keeps at most
};

// A line in world space, drawn over the 3D view under the UI (outlines).
struct WorldLine {
    Vec3 a, b;
    Color color;
};

struct FrameSnapshot {
    std::uint64_t frame = 0;
    int screenWidth = 1280, screenHeight = 720;
    // Screen pixels per reference pixel of the UI (see ui_rect.hpp). The UI
    // list is in screen pixels already (rectangles, font sizes); a front end
    // scales its own insets and line widths by it.
    float uiScale = 1;
    int qualityLevel = 0;
    std::string qualityName;
    QualityPreset quality;   // the engine's preset in force: what the frame is drawn with
    float masterVolume = 1;  // App::master_volume(): every sound is heard at this, 0..1
    SnapshotCamera camera;
    std::vector<SnapshotInset> insets;  // drawn after the main view, in order of depth
    std::vector<SnapshotLight> lights;
    std::vector<SnapshotMaterial> materials;
    std::vector<SnapshotDraw> draws;
    SnapshotSky sky;
    std::vector<UiDraw> ui;
    std::vector<SnapshotSound> sounds;
    std::vector<WorldLine> lines;
    // The button a pad works the menus with (Input's menu focus), in screen
    // pixels; none while no button has it (no pad connected).
    bool focusPresent = false;
    Rect focusRect{};
    WidgetId typing = 0;  // the text box being typed into (0: none)
    SnapshotStats stats;
    bool fullScreen = false;     // App::full_screen(): what the window should be
    bool muted = false;          // the window is out of focus: no sound
    bool quitRequested = false;  // the game asked to quit: the front end closes
};

}  // namespace hp
