#include "frontend/textures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hp::frontend {

namespace {

constexpr int kSize = 128;
// Patterns of thin lines only (no noise) are drawn finer, so that they stay
// sharp where the camera comes close.
constexpr int kLineSize = 512;

// A repeatable hash noise in 0..1.
float noise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps on overflow, which the hash relies on; signed overflow would be
    // undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// The texel function gets integer coordinates for noise, and u and v at the texel's centre for
// shapes. It writes into c, which starts as opaque white, so a pattern sets only the channels it
// changes.
template <int kSide = kSize, class F>
TextureImage paint(F&& texel) {
    TextureImage img;
    img.width = img.height = kSide;
    img.rgba.assign(static_cast<std::size_t>(kSide * kSide * 4), 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / kSide,
                  v = (static_cast<float>(y) + 0.5f) / kSide;
            float c[4] = {1, 1, 1, 1};
            texel(x, y, u, v, c);
            for (int k = 0; k < 4; ++k)
                img.rgba[static_cast<std::size_t>((y * kSide + x) * 4 + k)] =
                    static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    return img;
}

void grey(float* c, float g) {
    c[0] = c[1] = c[2] = g;
}

// Fine grain brightens and 4 x 4 texel patches darken, which keeps the grey between 0.74 and 1.
void asphalt(int x, int y, float* c) {
    grey(c, 0.82f + 0.18f * noise(x, y, 1) - 0.08f * noise(x / 4, y / 4, 2));
}

// The parking place's marker, drawn for a 3 m x 8.6 m plane (u across, v along):
// a broad yellow outline, 25 cm wide on every side, and a thin line inside it,
// clear elsewhere, so the place reads at a glance from any camera. A white
// tint shows it yellow, a green one green.
void place(float u, float v, float* c) {
    constexpr float kWidth = 3.0f, kLength = 8.6f, kBand = 0.25f, kInner = 0.45f, kLine = 0.06f;
    const float across = std::min(u, 1 - u) * kWidth, along = std::min(v, 1 - v) * kLength;
    const bool outline = across < kBand || along < kBand;
    const float inset = std::min(across, along);
    const bool inner = inset > kInner - kLine && inset < kInner + kLine;
    if (!outline && !inner) {
        c[3] = 0;
        return;
    }
    c[0] = 1.0f;
    c[1] = 0.78f;
    c[2] = 0.08f;
}

// Soft white clouds along the middle of the picture, clear above and below
// them and between them; the pattern repeats across (u), so a band of sky
// tiled and scrolled along u shows no seam. Bottoms are a little grey.
void clouds(float u, float v, float* c) {
    struct Puff {
        float u, v, ru, rv;
    };
    constexpr Puff kPuffs[] = {{0.10f, 0.46f, 0.09f, 0.15f}, {0.19f, 0.56f, 0.08f, 0.14f},
                               {0.27f, 0.44f, 0.08f, 0.12f}, {0.52f, 0.50f, 0.11f, 0.15f},
                               {0.62f, 0.41f, 0.07f, 0.10f}, {0.80f, 0.57f, 0.08f, 0.13f},
                               {0.88f, 0.45f, 0.06f, 0.10f}};
    float density = 0;
    for (const Puff& p : kPuffs) {
        float du = std::abs(u - p.u);
        du = std::min(du, 1 - du) / p.ru;
        const float dv = (v - p.v) / p.rv;
        density += std::exp(-(du * du + dv * dv));
    }
    grey(c, 0.86f + 0.14f * std::clamp((v - 0.3f) / 0.4f, 0.0f, 1.0f));
    c[3] = std::clamp((density - 0.45f) * 3.0f, 0.0f, 1.0f);
}

}  // namespace

// Starts at byte 3, the first alpha, and steps over whole texels.
bool TextureImage::has_holes() const {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] < 255) return true;
    return false;
}

TextureImage make_texture(std::string_view name) {
    if (name == "asphalt")
        return paint([](int x, int y, float, float, float* c) { asphalt(x, y, c); });
    if (name == "road")
        return paint([](int x, int y, float u, float v, float* c) {
            asphalt(x, y, c);
            bool dash = std::fmod(v * 4, 1.0f) < 0.5f;
            if (std::abs(u - 0.5f) < 0.02f && dash) grey(c, 1);
            if (std::abs(u - 0.03f) < 0.012f || std::abs(u - 0.97f) < 0.012f) grey(c, 1);
        });
    if (name == "marking")
        return paint<kLineSize>([](int, int, float u, float, float* c) {
            if (std::abs(u - 0.5f) > 0.1f) c[3] = 0;
        });
    if (name == "bay")
        return paint<kLineSize>([](int, int, float u, float v, float* c) {
            float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
            if (edge > 0.04f) c[3] = 0;
        });
    if (name == "place")
        return paint<kLineSize>([](int, int, float u, float v, float* c) { place(u, v, c); });
    if (name == "grass")
        return paint([](int x, int y, float, float, float* c) {
            float n = noise(x, y, 3) * 0.25f + noise(x / 3, y / 3, 4) * 0.15f;
            c[0] = 0.55f + n;
            c[1] = 0.8f + n;
            c[2] = 0.5f + n;
        });
    if (name == "concrete")
        return paint([](int x, int y, float u, float v, float* c) {
            grey(c, 0.88f + 0.12f * noise(x / 2, y / 2, 5));
            if (std::fmod(u * 2, 1.0f) < 0.02f || std::fmod(v * 2, 1.0f) < 0.02f) grey(c, 0.7f);
        });
    if (name == "brick")
        return paint([](int x, int y, float u, float v, float* c) {
            int row = static_cast<int>(v * 8);
            float shift = (row % 2) * 0.125f;
            bool mortar = std::fmod(v * 8, 1.0f) < 0.1f || std::fmod(u * 4 + shift, 1.0f) < 0.05f;
            if (mortar)
                grey(c, 0.85f);
            else {
                float n = 0.1f * noise(x, y, 6);
                c[0] = 0.75f + n;
                c[1] = 0.38f + n;
                c[2] = 0.3f + n;
            }
        });
    if (name == "checker")
        return paint([](int, int, float u, float v, float* c) {
            grey(c, (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 ? 1.0f : 0.25f);
        });
    if (name == "hazard")
        return paint([](int, int, float u, float v, float* c) {
            bool black = std::fmod((u + v) * 4, 1.0f) < 0.5f;
            c[0] = black ? 0.1f : 1.0f;
            c[1] = black ? 0.1f : 0.8f;
            c[2] = black ? 0.1f : 0.0f;
        });
    if (name == "clouds")
        return paint([](int, int, float u, float v, float* c) { clouds(u, v, c); });
    if (name == "grid")
        return paint<kLineSize>([](int, int, float u, float v, float* c) {
            bool line = std::fmod(u * 8, 1.0f) < 0.04f || std::fmod(v * 8, 1.0f) < 0.04f;
            grey(c, line ? 0.55f : 1.0f);
        });
    return {};
}

}  // namespace hp::frontend
