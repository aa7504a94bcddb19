#pragma once

namespace hp {

enum class LightType { Spot, Directional, Point };

}  // namespace hp
