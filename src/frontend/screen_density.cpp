/*
 * Takes the larger of the window's pixel ratio and its display's dpi over 160, so 320 dpi at ratio
 * 1 gives 2.
 */
#include "frontend/screen_density.hpp"

#include <SDL.h>

#include <algorithm>

#include "frontend/gl_window.hpp"

namespace hp::frontend {

float density_for(float dpi, float pixel_ratio) {
    const float ratio = pixel_ratio > 0 ? pixel_ratio : 1;
    return std::max(ratio, dpi / 160.0f);
}

float screen_density(const GlWindow& window) {
    auto [ww, wh] = window.size();
    auto [dw, dh] = window.drawable_size();
    const float ratio = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window.sdl());
    // A failed query leaves dpi at 0, so the pixel ratio alone decides.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
    return density_for(dpi, ratio);
}

}  // namespace hp::frontend
