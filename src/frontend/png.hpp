#pragma once

#include <filesystem>

#include "frontend/frame_renderer.hpp"

namespace hp::frontend {

// Writes a picture (rows bottom to top) as an RGB PNG file; false when the
// file cannot be written.
bool write_png(const std::filesystem::path& file, const Picture& picture);

}  // namespace hp::frontend
