#pragma once

#include <string>
#include <vector>

namespace hp {

// One graphics quality level: what the front end draws with while it is in
// force. Plain data, so a front end (or a tool) reads it without the engine.
struct QualityPreset {
    std::string name;
    bool shadows = true;
    int shadowResolution = 1024;  // side of the shadow map in pixels; unused without shadows
    float drawDistance = 500;     // metres; nothing farther is drawn (caps a camera's far plane)
    int antiAliasing = 0;         // multisample count: 0 (off), 2, 4 or 8
    int targetFrameRate = 60;     // frames per second the front end paces itself to
    float resolutionScale = 1;    // of the window's pixels that the frame is drawn at

    bool operator==(const QualityPreset&) const = default;
};

// The engine's levels, lowest first: "Low", "Medium", "High".
std::vector<QualityPreset> default_quality_presets();

}  // namespace hp
