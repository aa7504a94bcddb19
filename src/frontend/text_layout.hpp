#pragma once

#include <string_view>
#include <vector>

#include "frontend/font_atlas.hpp"
#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// One glyph's screen quad (pixels, origin lower left) and atlas corners.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// Lays a label out in its rectangle: words wrap at the rectangle's width
// ("\n" breaks a line), lines sit where `alignment` says, and lines that
// would cross the rectangle's bottom (or top) are left out, except the first.
std::vector<GlyphQuad> layout_text(FontAtlas& font, std::string_view text, int pixel_size,
                                   const Rect& rect, TextAnchor alignment);

}  // namespace hp::frontend
