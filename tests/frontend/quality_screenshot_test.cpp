// The engine's quality preset decides how a frame is drawn, at once: the
// shadows, the resolution and the draw distance of each level.

#include "offscreen_fixture.hpp"
#include "platform/engine/engine.hpp"

namespace hp::test {
namespace {

// The box and floor of the other screenshots, and a magenta tower 200 m
// ahead and to the right: within High's draw distance, beyond Low's.
constexpr const char* kScene = R"({
  "scene": "Quality",
  "objects": [
    { "name": "Sun", "rotation": [50, 20, 0],
      "components": [ { "type": "Light", "lightType": "Directional", "intensity": 1 } ] },
    { "name": "Cam", "tag": "MainCamera", "position": [0, 1.5, -6],
      "components": [ { "type": "Camera", "fieldOfView": 50 } ] },
    { "name": "Floor", "position": [0, -0.05, 0],
      "components": [ { "type": "MeshFilter", "size": [40, 0.1, 40] },
                      { "type": "MeshRenderer", "materials": [ { "asset": "q_floor", "color": [0.5, 0.5, 0.5] } ] } ] },
    { "name": "Box", "position": [0, 1.5, 0],
      "components": [ { "type": "MeshFilter", "size": [1.5, 1.5, 1.5] },
                      { "type": "MeshRenderer", "materials": [ { "asset": "q_red", "color": [0.9, 0.05, 0.05] } ] } ] },
    { "name": "Tower", "position": [80, 10, 200],
      "components": [ { "type": "MeshFilter", "size": [20, 20, 20] },
                      { "type": "MeshRenderer", "materials": [ { "asset": "q_magenta", "color": [1, 0, 1], "emission": [1, 0, 1] } ] } ] }
  ]
})";

int magenta(const frontend::Picture& p) {
    return count_where(p, 0, 0, p.width, p.height,
                       [](Rgb c) { return c.r > 120 && c.b > 120 && c.g < 90; });
}

// Floor pixels (not the box) that the box's shadow darkens.
int shadowed(const frontend::Picture& lit, const frontend::Picture& bare) {
    int n = 0;
    for (int y = lit.height / 9; y < lit.height * 7 / 18; ++y)
        for (int x = lit.width * 5 / 16; x < lit.width * 11 / 16; ++x) {
            const std::uint8_t *a = lit.at(x, y), *b = bare.at(x, y);
            if (a[0] > 120 && a[0] > 2 * a[1]) continue;  // the red box
            n += a[1] + 15 < b[1];
        }
    return n;
}

TEST_F(Offscreen, SwitchingThePresetChangesWhatIsDrawn) {
    load(kScene);
    App& app = engine().service<App>();
    GameObject& box = *engine().find_path("Box");
    struct Level {
        int level;
        bool shadows, tower;
        int width, height;  // what the frame is drawn at: the resolution scale
    };
    for (const Level& l : {Level{2, true, true, 320, 180}, Level{0, false, false, 240, 135},
                           Level{1, true, true, 320, 180}}) {
        app.set_quality_level(l.level);
        SCOPED_TRACE(app.quality().name);
        box.set_active(true);
        auto lit = render_as_set((app.quality().name + "-lit").c_str());
        box.set_active(false);
        auto bare = render_as_set((app.quality().name + "-bare").c_str());
        EXPECT_EQ(lit.width, l.width);
        EXPECT_EQ(lit.height, l.height);
        if (l.shadows)
            EXPECT_GT(shadowed(lit, bare), 30);
        else
            EXPECT_EQ(shadowed(lit, bare), 0);
        if (l.tower)
            EXPECT_GT(magenta(lit), 10);
        else
            EXPECT_EQ(magenta(lit), 0);
    }
}

}  // namespace
}  // namespace hp::test
