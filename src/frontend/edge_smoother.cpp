/*
 * Smooths a finished picture by drawing it once more through a fragment shader that blends pixels
 * along sharp brightness edges. The constructor builds the shader and an empty vertex array, which
 * apply then uses on each call, so the same context must be current from construction to
 * destruction. The result goes into whichever framebuffer the caller has bound, and the source
 * texture must not be attached to that one, since a pass cannot read the picture it is writing.
 */
#include "frontend/edge_smoother.hpp"

#include <string>
#include <string_view>

#include "frontend/renderer_name.hpp"

namespace hp::frontend {

namespace {

// No vertex buffer is needed: vertex numbers 0, 1 and 2 give the corners (-1,-1), (3,-1) and
// (-1,3), one triangle that covers the whole viewport. Clipping cuts off the rest, which leaves
// vUv running from 0 to 1 across the visible part.
constexpr const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Four diagonal neighbours give the local contrast and the edge's direction;
// two or four samples along the edge give the blend, the narrower one kept
// when the wider one strays outside the neighbours' range.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uImage;
uniform vec2 uTexel;
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 m = texture(uImage, vUv).rgb;
    float lNW = luma(texture(uImage, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float lNE = luma(texture(uImage, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float lSW = luma(texture(uImage, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float lSE = luma(texture(uImage, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float lM = luma(m);
    float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
    float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
    if (lMax - lMin < max(0.0312, lMax * 0.125)) {
        fragColor = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
    float reduce = max((lNW + lNE + lSW + lSE) * (0.25 / 8.0), 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uImage, vUv + dir * (1.0 / 3.0 - 0.5)).rgb +
                    texture(uImage, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uImage, vUv - dir * 0.5).rgb +
                               texture(uImage, vUv + dir * 0.5).rgb);
    float lB = luma(b);
    fragColor = vec4((lB < lMin || lB > lMax) ? a : b, 1.0);
}
)";

}  // namespace

EdgeSmoother::EdgeSmoother()
    : shader_(std::make_unique<ShaderProgram>("edge smoothing", kVertex, kFragment)) {
    // The core profile draws nothing without a bound vertex array, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &vao_);
}

EdgeSmoother::~EdgeSmoother() {
    glDeleteVertexArrays(1, &vao_);
}

void EdgeSmoother::apply(GLuint source, int width, int height) {
    glViewport(0, 0, width, height);
    // The triangle lies at depth 0 and could fail against whatever depth the target holds.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    shader_->use();
    shader_->set("uImage", 0);
    shader_->set("uTexel",
                 Vec2{1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

// One case-sensitive match anywhere in the renderer's name is enough.
bool software_renderer() {
    const std::string n = renderer_name();
    for (std::string_view soft :
         {"llvmpipe", "softpipe", "swrast", "SWR", "Software", "SwiftShader"})
        if (n.find(soft) != std::string_view::npos) return true;
    return false;
}

}  // namespace hp::frontend
