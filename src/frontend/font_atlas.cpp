/*
 * Turns text into code points and code points into glyph pictures packed in one square image. A
 * glyph is looked up by size and code; on a miss it is rendered by FreeType and copied in at the
 * pen, which moves right along a row and then on to the next row. When no row is left, the image
 * and the glyph table are emptied together and filling starts over. The face holds one pixel size
 * at a time, so whatever reads from it calls set_size() first.
 */
#include "frontend/font_atlas.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace hp::frontend {

struct FontAtlas::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FontAtlas::FontAtlas(const std::filesystem::path& file)
    : impl_(std::make_unique<Impl>()), pixels_(static_cast<std::size_t>(kSize * kSize), 0) {
    if (FT_Init_FreeType(&impl_->library)) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(impl_->library, file.c_str(), 0, &impl_->face)) {
        // The destructor does not run when the constructor throws, so the library has to be
        // released here.
        FT_Done_FreeType(impl_->library);
        throw std::runtime_error("cannot read the font " + file.string());
    }
    // A 2x2 solid block at the corner for untextured quads.
    pixels_[0] = pixels_[1] = pixels_[kSize] = pixels_[kSize + 1] = 255;
}

FontAtlas::~FontAtlas() {
    // The face goes first: closing the library also frees the faces it still holds.
    FT_Done_Face(impl_->face);
    FT_Done_FreeType(impl_->library);
}

// The zero width makes FreeType use the height for both directions.
void FontAtlas::set_size(int pixel_size) {
    if (current_size_ == pixel_size) return;
    FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(pixel_size));
    current_size_ = pixel_size;
}

FontAtlas::Metrics FontAtlas::metrics(int pixel_size) {
    if (auto it = metrics_.find(pixel_size); it != metrics_.end()) return it->second;
    set_size(pixel_size);
    // FreeType counts in 1/64 pixel here, as in kerning and advances: an ascender of 960 is 15
    // pixels.
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    Metrics out{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
                static_cast<float>(m.height) / 64.0f};
    metrics_.emplace(pixel_size, out);
    return out;
}

float FontAtlas::kerning(char32_t left, char32_t right, int pixel_size) {
    if (!FT_HAS_KERNING(impl_->face)) return 0;
    set_size(pixel_size);
    FT_Vector k{};
    // Kerning pairs are stored by glyph index, not by character, hence the two lookups.
    FT_Get_Kerning(impl_->face, FT_Get_Char_Index(impl_->face, left),
                   FT_Get_Char_Index(impl_->face, right), FT_KERNING_DEFAULT, &k);
    return static_cast<float>(k.x) / 64.0f;
}

// The reference stays valid until a later call starts the atlas again, which drops every stored
// glyph and its coordinates.
const FontAtlas::Glyph& FontAtlas::glyph(char32_t code, int pixel_size) {
    auto key = std::make_pair(pixel_size, code);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    set_size(pixel_size);
    Glyph g = rasterise(code);
    // This repeats the test by which rasterise() refuses a glyph; after a successful copy it is
    // false, as pen_y_ has not moved since. Glyphs without a bitmap, such as a space, take no room
    // and never cause a restart.
    if (g.width && g.height && pen_y_ + g.height >= kSize) {
        // The atlas is full: start it again (glyphs are made again on use).
        glyphs_.clear();
        // The first two rows are kept because they hold the solid block, and the pen restarts
        // below them.
        std::fill(pixels_.begin() + 2 * kSize, pixels_.end(), 0);
        pen_x_ = 4;
        pen_y_ = 2;
        row_height_ = 0;
        g = rasterise(code);
    }
    return glyphs_.emplace(key, g).first->second;
}

FontAtlas::Glyph FontAtlas::rasterise(char32_t code) {
    Glyph g;
    FT_Face face = impl_->face;
    // When the character fails to load, a question mark stands in; if that fails too, the glyph is
    // empty with no advance.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0 &&
        FT_Load_Char(face, U'?', FT_LOAD_RENDER) != 0)
        return g;
    const FT_Bitmap& bm = face->glyph->bitmap;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    if (!g.width || !g.height) return g;
    // With the pen at 1000, a glyph 30 wide would reach 1031, past 1024, so it opens a new row one
    // texel below the tallest glyph of this one.
    if (pen_x_ + g.width + 1 >= kSize) {
        pen_x_ = 1;
        pen_y_ += row_height_ + 1;
        row_height_ = 0;
    }
    if (pen_y_ + g.height >= kSize) return g;  // the caller starts the atlas again
    // The bitmap is stepped by its pitch, since its rows may be longer than the visible width.
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            pixels_[static_cast<std::size_t>((pen_y_ + y) * kSize + pen_x_ + x)] =
                bm.buffer[y * bm.pitch + x];
    g.u0 = static_cast<float>(pen_x_) / kSize;
    g.v0 = static_cast<float>(pen_y_) / kSize;
    g.u1 = static_cast<float>(pen_x_ + g.width) / kSize;
    g.v1 = static_cast<float>(pen_y_ + g.height) / kSize;
    pen_x_ += g.width + 1;
    row_height_ = std::max(row_height_, g.height);
    dirty_ = true;
    return g;
}

std::filesystem::path default_font_file() {
    // An empty variable counts as unset. The path is not checked here, so a wrong one shows up as
    // an error when the font is opened.
    if (const char* env = std::getenv("HAULPARK_FONT"); env && *env) return env;
    for (const char* p :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        if (std::filesystem::exists(p)) return p;
    return {};
}

std::vector<char32_t> decode_utf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of bytes that follow; -1 marks a stray
        // continuation byte or a value that cannot start a sequence.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // For a multi-byte sequence this tests whether its last byte lies past the end of the
        // text; for a single byte it is never true.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. For C5
        // 9F that is 5, and (5 << 6) | 0x1F gives 0x15F, the letter ş.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Stepping a single byte lets a valid character right after the broken lead byte still
            // be read.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace hp::frontend
