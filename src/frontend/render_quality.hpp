#pragma once

#include <string_view>

#include "platform/render/frame_snapshot.hpp"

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
    bool softShadows = true;    // four shadow lookups a pixel instead of one
};

// How the renderer draws with one of the engine's presets (App::quality(),
// carried by the frame snapshot). The shadowed distance grows with the
// shadow map, so that a texel covers the same ground (about 8 cm) at every
// size.
RenderQuality quality_of(const QualityPreset& preset);

// The engine's default preset of that name ("Low", "Medium", "High"), else
// of that index (0 the lowest, clamped).
RenderQuality quality_for(std::string_view name, int level);

}  // namespace hp::frontend
