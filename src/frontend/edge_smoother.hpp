#pragma once

#include <memory>

#include "frontend/gl.hpp"
#include "frontend/shader.hpp"

namespace hp::frontend {

// Anti-aliasing as a pass over a finished picture: where the brightness
// changes sharply, pixels are blended along the edge (the fast approximate
// method common engines offer). The front end uses it instead of
// multisampling on software renderers, where multisampling costs several
// times the frame. Needs a current OpenGL 3.3 context.
class EdgeSmoother {
  public:
    EdgeSmoother();
    ~EdgeSmoother();
    EdgeSmoother(const EdgeSmoother&) = delete;
    EdgeSmoother& operator=(const EdgeSmoother&) = delete;

    // Draws `source` (a width x height colour texture) smoothed into the
    // bound framebuffer.
    void apply(GLuint source, int width, int height);

  private:
    std::unique_ptr<ShaderProgram> shader_;
    GLuint vao_ = 0;
};

// Whether the current context renders on the processor (Mesa's llvmpipe,
// softpipe, swrast and the like).
bool software_renderer();

}  // namespace hp::frontend
