#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace hp::frontend {

// Glyphs of one TrueType font, rasterised with FreeType on first use at the
// pixel sizes asked for and packed into one 8-bit coverage picture (the
// atlas). Any Unicode letter the font holds works (DejaVu covers ı, ş, ğ).
class FontAtlas {
  public:
    static constexpr int kSize = 1024;

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates
        int width = 0, height = 0;             // bitmap pixels
        int left = 0, top = 0;  // bitmap offset from the pen (top: above the baseline)
        float advance = 0;      // pen movement in pixels
    };
    struct Metrics {
        float ascender = 0, descender = 0, lineHeight = 0;  // pixels; descender is negative
    };

    // Throws std::runtime_error when the file cannot be read as a font.
    explicit FontAtlas(const std::filesystem::path& file);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph& glyph(char32_t code, int pixel_size);
    Metrics metrics(int pixel_size);
    float kerning(char32_t left, char32_t right, int pixel_size);

    // The atlas picture (row 0 at the top), and whether it changed since the
    // last mark_clean().
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool dirty() const { return dirty_; }
    void mark_clean() { dirty_ = false; }
    // Atlas coordinates of a fully covered texel, for solid quads.
    std::pair<float, float> solid_uv() const { return {0.5f / kSize, 0.5f / kSize}; }

  private:
    struct Impl;
    void set_size(int pixel_size);
    Glyph rasterise(char32_t code);

    std::unique_ptr<Impl> impl_;
    std::map<std::pair<int, char32_t>, Glyph> glyphs_;
    std::map<int, Metrics> metrics_;
    std::vector<std::uint8_t> pixels_;
    int pen_x_ = 4, pen_y_ = 1, row_height_ = 0;
    int current_size_ = 0;
    bool dirty_ = true;
};

// The DejaVu Sans file of the system (HAULPARK_FONT overrides), or empty.
std::filesystem::path default_font_file();

// Decodes UTF-8; a malformed sequence reads as U+FFFD.
std::vector<char32_t> decode_utf8(std::string_view text);

}  // namespace hp::frontend
