#pragma once

#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// A line in world space, drawn over the 3D view (collider outlines).
using hp::WorldLine;

}  // namespace hp::frontend
