/*
 * Draws coloured world-space lines with one small shader and a vertex buffer that is refilled on
 * each draw. The constructor fixes the vertex layout in the vertex array; draw() turns each line
 * into two vertices and projects them with frame_view_proj(), which derives the matrix from the
 * frame's camera. Creation, drawing and destruction all need the context current.
 */
#include "frontend/line_renderer.hpp"

#include <algorithm>

namespace hp::frontend {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vColor = aColor;
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// Has to agree with the attribute pointers in the constructor and with what draw() appends: 3
// position floats and 4 colour floats, 28 bytes a vertex.
constexpr GLsizei kFloats = 7;  // position, colour

}  // namespace

Mat4 frame_view_proj(const FrameSnapshot& frame, int width, int height,
                     const RenderQuality& quality) {
    SnapshotCamera cam = frame.camera;
    if (!cam.present) {
        cam.position = {0, 14, -28};
        cam.rotation = Quat::look_rotation(Vec3{0, -14, 28}.normalized());
    }
    // A height of 0 counts as 1 here, avoiding a division by zero.
    float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    // The far plane lies a tenth beyond the draw distance but never past the camera's own: a clip
    // plane of 1000 with a draw distance of 300 gives 330.
    float far_plane = std::min(cam.farClipPlane, quality.drawDistance * 1.1f);
    return Mat4::perspective(cam.fieldOfView, aspect, cam.nearClipPlane, far_plane) *
           Mat4::view(cam.position, cam.rotation);
}

LineRenderer::LineRenderer()
    : shader_(std::make_unique<ShaderProgram>("lines", kVertex, kFragment)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

LineRenderer::~LineRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void LineRenderer::draw(const FrameSnapshot& frame, std::span<const WorldLine> lines, int width,
                        int height, const RenderQuality& quality) {
    if (lines.empty()) return;
    // Clearing keeps the vector's capacity, so later frames can fill it without allocating.
    vertices_.clear();
    for (const WorldLine& l : lines)
        for (Vec3 p : {l.a, l.b})
            vertices_.insert(vertices_.end(),
                             {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
    glViewport(0, 0, width, height);
    // Without the depth test, lines inside or behind meshes stay visible. These settings are still
    // in force on return, so whatever draws next must set its own.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_->use();
    shader_->set("uViewProj", frame_view_proj(frame, width, height, quality));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    // The count is in vertices, not lines: two lines make 28 floats and so 4 vertices.
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
    glBindVertexArray(0);
}

}  // namespace hp::frontend
