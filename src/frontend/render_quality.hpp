#pragma once

#include <string_view>

namespace hp::frontend {

// What a quality level means to the renderer.
struct RenderQuality {
    bool shadows = true;
    int shadowMapSize = 2048;
    float shadowDistance = 80;  // metres around the camera that cast shadows
    float drawDistance = 600;   // metres; farther objects are not drawn
    int antiAliasing = 4;       // samples per pixel (1 = off)
    int targetFrameRate = 60;   // frames per second; 0 follows vsync
    float resolutionScale = 1;  // of the window's pixels
};

// The preset for a level of the engine's quality list, by name ("Low",
// "Medium", "High", ...) and else by index (0 the lowest).
RenderQuality quality_for(std::string_view name, int level);

}  // namespace hp::frontend
