/*
 * Builds the preset list anew on each call; rows without a seventh value keep resolutionScale at
 * 1.
 */
#include "platform/engine/quality.hpp"

namespace hp {

std::vector<QualityPreset> default_quality_presets() {
    return {
        {"Low", false, 512, 150, 0, 30, 0.75f},
        {"Medium", true, 1024, 400, 2, 30},
        {"High", true, 2048, 1000, 4, 60},
    };
}

}  // namespace hp
