#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
};

// A primitive's triangles, fitted into the unit box around the origin
// (x, y, z in -0.5..0.5), with outward normals and 0..1 texture coordinates.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

MeshData make_mesh(MeshShape shape);

}  // namespace hp::frontend
