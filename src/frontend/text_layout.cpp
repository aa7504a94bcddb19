/*
 * Turns a UTF-8 label into positioned glyph quads. The text is decoded to code points, wrapped
 * into measured lines, cut to the lines that fit, and then placed line by line from the top of the
 * aligned block. Measuring and placing use the same clamped pixel size, so the line widths found
 * while wrapping can serve for centring and right alignment.
 */
#include "frontend/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace hp::frontend {

namespace {

struct Line {
    std::vector<char32_t> chars;
    float width = 0;
};

// Kerning is added only between two characters inside the range, so the last character brings its
// plain advance.
float advance_of(FontAtlas& font, const std::vector<char32_t>& s, std::size_t from, std::size_t to,
                 int px) {
    float w = 0;
    for (std::size_t i = from; i < to; ++i) {
        w += font.glyph(s[i], px).advance;
        if (i + 1 < to) w += font.kerning(s[i], s[i + 1], px);
    }
    return w;
}

// Greedy wrapping: a word joins the current line if it fits with one space before it, otherwise it
// starts a new line. Runs of spaces collapse to one, and leading spaces vanish. A word wider than
// max_w is not split; it gets a line of its own and overhangs.
std::vector<Line> wrap(FontAtlas& font, const std::vector<char32_t>& text, int px, float max_w) {
    std::vector<Line> lines;
    Line cur;
    std::size_t i = 0;
    auto push_word = [&](std::size_t from, std::size_t to) {
        float w = advance_of(font, text, from, to, px);
        float space = cur.chars.empty() ? 0 : font.glyph(U' ', px).advance;
        if (!cur.chars.empty() && cur.width + space + w > max_w) {
            lines.push_back(std::move(cur));
            cur = {};
            space = 0;
        }
        if (!cur.chars.empty()) cur.chars.push_back(U' ');
        cur.chars.insert(cur.chars.end(), text.begin() + static_cast<std::ptrdiff_t>(from),
                         text.begin() + static_cast<std::ptrdiff_t>(to));
        cur.width += space + w;
    };
    // The loop runs one step past the last character so that the end of the text closes the last
    // line just as a newline does. Empty text therefore gives one empty line.
    while (i <= text.size()) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back(std::move(cur));
            cur = {};
            ++i;
            continue;
        }
        if (text[i] == U' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] != U' ' && text[j] != U'\n') ++j;
        push_word(i, j);
        i = j;
    }
    return lines;
}

}  // namespace

std::vector<GlyphQuad> layout_text(FontAtlas& font, std::string_view utf8, int pixel_size,
                                   const Rect& r, TextAnchor alignment) {
    int px = std::clamp(pixel_size, 4, 256);
    std::vector<char32_t> text = decode_utf8(utf8);
    Rect rect{std::min(r.x, r.x + r.width), std::min(r.y, r.y + r.height), std::abs(r.width),
              std::abs(r.height)};
    std::vector<Line> lines = wrap(font, text, px, rect.width);
    FontAtlas::Metrics m = font.metrics(px);
    float line_h = std::ceil(m.lineHeight);
    // Keep the lines that fit (at least the first).
    std::size_t fit = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::floor((rect.height + 0.5f) / line_h)));
    // The half pixel added above forgives rounding: at a line height of 20, a rectangle 39.6 high
    // still keeps two lines.
    if (lines.size() > fit) lines.resize(fit);
    float block = line_h * static_cast<float>(lines.size());

    int a = static_cast<int>(alignment);
    // Anchors count row by row from the upper left, so 5 gives column 2 and row 1, middle right.
    int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float top = rect.y + rect.height;
    // With a height of 50 and two lines of 20, the top lies 45 above the rectangle's lower edge,
    // leaving 5 free on either side.
    if (row == 1) top = rect.y + (rect.height + block) / 2;
    if (row == 2) top = rect.y + block;

    std::vector<GlyphQuad> out;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = rect.x;
        if (col == 1) x = rect.x + (rect.width - line.width) / 2;
        if (col == 2) x = rect.x + rect.width - line.width;
        x = std::round(x);
        // Line height beyond the glyph extent is split evenly above and below. For a line height
        // of 20, ascender 14 and descender -4, the baseline lies 1 + 14 = 15 below the line's top.
        float baseline = std::round(top - line_h * static_cast<float>(li) -
                                    (line_h - (m.ascender - m.descender)) / 2 - m.ascender);
        for (std::size_t i = 0; i < line.chars.size(); ++i) {
            const FontAtlas::Glyph& g = font.glyph(line.chars[i], px);
            if (g.width && g.height) {
                float x0 = x + static_cast<float>(g.left);
                float y1 = baseline + static_cast<float>(g.top);
                // The v coordinates swap: the glyph's v1 belongs to the quad's lower edge.
                out.push_back({x0, y1 - static_cast<float>(g.height),
                               x0 + static_cast<float>(g.width), y1, g.u0, g.v1, g.u1, g.v0});
            }
            x += g.advance;
            if (i + 1 < line.chars.size()) x += font.kerning(line.chars[i], line.chars[i + 1], px);
        }
    }
    return out;
}

}  // namespace hp::frontend
