#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace hp::frontend {

// An RGBA8 picture, rows bottom to top.
struct TextureImage {
    int width = 1, height = 1;
    std::vector<std::uint8_t> rgba{255, 255, 255, 255};

    // Whether some texel is clear (cut out of the surface).
    bool has_holes() const;
};

// The built-in pictures that materials name as their main texture, drawn
// from code (the game ships no image files). The material's colour tints
// them. Known names: "asphalt", "road" (asphalt with a dashed centre line
// along v), "marking" (a white line along v), "bay" (a parking bay's white
// outline, clear inside), "place" (the parking place's broad yellow
// outline with a thin line inside, clear elsewhere), "grass", "concrete", "brick", "checker",
// "hazard" (yellow-black stripes), "grid". Any other name is plain white.
TextureImage make_texture(std::string_view name);

}  // namespace hp::frontend
