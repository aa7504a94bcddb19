#pragma once

namespace hp::frontend {

class GlWindow;

// Screen pixels per density-independent pixel for the window's display: the
// display's dots per inch over 160 (a phone's baseline), but never below the
// window's own pixel ratio (2 on a high-DPI desktop screen, else 1), so that
// on a desktop monitor a 320 x 50 banner is at least 320 x 50 pixels.
float screen_density(const GlWindow& window);

// The rule itself: `dpi` 0 when the display does not say.
float density_for(float dpi, float pixel_ratio);

}  // namespace hp::frontend
