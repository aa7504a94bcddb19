#pragma once

#include <memory>
#include <span>
#include <vector>

#include "frontend/gl.hpp"
#include "frontend/render_quality.hpp"
#include "frontend/shader.hpp"
#include "frontend/world_lines.hpp"
#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// The camera's view-projection for a frame, as the 3D view draws it (a view
// over the origin when the frame has no camera).
Mat4 frame_view_proj(const FrameSnapshot& frame, int width, int height,
                     const RenderQuality& quality);

// Draws world-space lines over the bound framebuffer, seen from the frame's
// camera, in one draw call. They show through whatever is in front of them,
// as outlines of things inside meshes must. Needs a current OpenGL 3.3
// context.
class LineRenderer {
  public:
    LineRenderer();
    ~LineRenderer();
    LineRenderer(const LineRenderer&) = delete;
    LineRenderer& operator=(const LineRenderer&) = delete;

    void draw(const FrameSnapshot& frame, std::span<const WorldLine> lines, int width, int height,
              const RenderQuality& quality);

  private:
    std::unique_ptr<ShaderProgram> shader_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<float> vertices_;
};

}  // namespace hp::frontend
