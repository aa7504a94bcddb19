/*
 * Turns an engine preset into renderer settings, forcing each number it copies into a usable
 * range; a name that matches no preset falls back to the clamped level.
 */
#include "frontend/render_quality.hpp"

#include <algorithm>
#include <vector>

namespace hp::frontend {

namespace {

constexpr float kShadowTexelsPerMetre = 12.8f;
constexpr float kMinShadowDistance = 30, kMaxShadowDistance = 160;

}  // namespace

RenderQuality quality_of(const QualityPreset& p) {
    RenderQuality q;
    q.shadows = p.shadows && p.shadowResolution > 0;
    q.shadowMapSize = std::clamp(p.shadowResolution, 256, 8192);
    // Half the width the map covers at 12.8 texels a metre: 2048 gives 160 / 2 = 80 m. Sizes below
    // 768 stop at 30 m and those above 4096 at 160 m, where the texel size does change.
    q.shadowDistance = std::clamp(static_cast<float>(q.shadowMapSize) / kShadowTexelsPerMetre / 2,
                                  kMinShadowDistance, kMaxShadowDistance);
    q.drawDistance = std::max(p.drawDistance, 1.0f);
    q.antiAliasing = std::max(p.antiAliasing, 1);
    q.targetFrameRate = std::max(p.targetFrameRate, 0);
    q.resolutionScale = std::clamp(p.resolutionScale, 0.25f, 1.0f);
    return q;
}

RenderQuality quality_for(std::string_view name, int level) {
    const std::vector<QualityPreset> presets = default_quality_presets();
    for (const QualityPreset& p : presets)
        if (p.name == name) return quality_of(p);
    const auto last = static_cast<int>(presets.size()) - 1;
    return quality_of(presets[static_cast<std::size_t>(std::clamp(level, 0, last))]);
}

}  // namespace hp::frontend
