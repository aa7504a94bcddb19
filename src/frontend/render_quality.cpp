#include "frontend/render_quality.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace hp::frontend {

namespace {

const std::array<RenderQuality, 3> kPresets{{
    {false, 1024, 40, 250, 1, 30, 0.75f},
    {true, 1024, 60, 400, 2, 60, 1.0f},
    {true, 2048, 80, 600, 4, 60, 1.0f},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

RenderQuality quality_for(std::string_view name, int level) {
    std::string n = lower(name);
    if (n == "low" || n == "fastest" || n == "fast") return kPresets[0];
    if (n == "medium" || n == "simple" || n == "good") return kPresets[1];
    if (n == "high" || n == "beautiful" || n == "fantastic" || n == "ultra") return kPresets[2];
    return kPresets[static_cast<std::size_t>(std::clamp(level, 0, 2))];
}

}  // namespace hp::frontend
