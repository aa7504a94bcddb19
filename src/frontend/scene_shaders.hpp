/*
 * Holds the shader programs that SceneRenderer compiles, and so fixes the names and locations it
 * must match. The lit pair moves vertices by the per-instance matrix, then adds sun, ambient and
 * point light, mixes in emission and finally fades the result to the fog colour. The depth pair
 * fills the shadow map that the lit fragment shader compares against, using the same
 * uLightViewProj. The sky pair needs no vertex data: its corners (-1,-1), (3,-1) and (-1,3) cover
 * the whole screen at depth 1, and each pixel's ray picks the colour.
 */
#pragma once

#include <string>

// GLSL 3.30 sources of the 3D passes.
namespace hp::frontend::shaders {

// Lit surfaces: sun with a shadow map, ambient, point lights, emission, fog.
// Per instance: the world matrix at locations 3..6.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aWorld;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec2 uTiling;
uniform vec2 uOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLight;
void main() {
    vec4 w = aWorld * vec4(aPos, 1.0);
    vWorld = w.xyz;
    // The inverse transpose of rotation * scale, column by column.
    vec3 c0 = aWorld[0].xyz, c1 = aWorld[1].xyz, c2 = aWorld[2].xyz;
    vNormal = c0 * (aNormal.x / max(dot(c0, c0), 1e-12)) +
              c1 * (aNormal.y / max(dot(c1, c1), 1e-12)) +
              c2 * (aNormal.z / max(dot(c2, c2), 1e-12));
    vUv = aUv * uTiling + uOffset;
    vLight = uLightViewProj * w;
    gl_Position = uViewProj * w;
}
)";

// Built twice: with CUTOUT defined (see lit_fragment) for surfaces with clear
// texels or translucency, which discard what is clear; without it for the
// rest, so that a software rasteriser can reject hidden fragments early.
inline constexpr const char* kLitFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLight;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform int uEmissive;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
uniform int uSoftShadows;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uPointCount;
uniform vec4 uPointPos[8];
uniform vec4 uPointColor[8];
out vec4 fragColor;

float sun_visibility(vec3 n) {
    if (uShadows == 0) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float bias = 0.0015 + 0.003 * (1.0 - max(dot(n, -uSunDir), 0.0));
    // One lookup: the linear comparison filter blends the 2x2 nearest texels;
    // softer with four of them around the point (graphics cards only).
    if (uSoftShadows == 0) return texture(uShadowMap, vec3(p.xy, p.z - bias));
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int y = -1; y <= 1; y += 2)
        for (int x = -1; x <= 1; x += 2)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel * 0.75, p.z - bias));
    return lit * 0.25;
}

void main() {
    vec4 base = uColor * texture(uTexture, vUv);
#ifdef CUTOUT
    if (base.a < 0.02) discard;
#endif
    vec3 n = normalize(vNormal);
    vec3 toCam = normalize(uCameraPos - vWorld);
    if (dot(n, toCam) < 0.0) n = -n;
    float diffuse = max(dot(n, -uSunDir), 0.0) * sun_visibility(n);
    vec3 h = normalize(-uSunDir + toCam);
    float shine = pow(max(dot(n, h), 0.0), 32.0) * 0.15 * diffuse;
    vec3 light = uAmbient + uSunColor * diffuse;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = length(d);
        float fall = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
        light += uPointColor[i].rgb * fall * fall * max(dot(n, d / max(dist, 1e-4)), 0.0);
    }
    vec3 col = base.rgb * light + uSunColor * shine;
    if (uEmissive != 0) col = mix(col, uEmission.rgb, 0.85) + uEmission.rgb * 0.25;
    float dist = length(uCameraPos - vWorld);
    float fog = clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(col, uFogColor, fog), base.a);
}
)";

// Puts the version line ahead of the shared body, because GLSL wants it before anything but
// comments and blank space; the body therefore has none of its own, and CUTOUT is defined between
// the two. In both variants a point light fades with the square of its remaining range: at half
// the range the factor is 0.5 * 0.5 = 0.25, and from the full range on it is 0.
inline std::string lit_fragment(bool cutout) {
    return std::string("#version 330 core\n") + (cutout ? "#define CUTOUT\n" : "") +
           kLitFragmentBody;
}

// Depth only, from the sun.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 3) in mat4 aWorld;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * aWorld * vec4(aPos, 1.0); }
)";

// An empty main is enough, as the rasteriser writes the depth itself and the shadow framebuffer
// has no colour buffer.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The sky: a gradient from the horizon colour up to a deeper zenith, with
// the sun's disc, on one screen-filling triangle behind everything.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uTanHalf;
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vRay = uForward + p.x * uTanHalf.x * uRight + p.y * uTanHalf.y * uUp;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Both halves of the gradient start from uHorizon at r.y = 0, so they meet without a step; the
// zenith colour is reached at r.y = 0.7, about 44 degrees up, and the darkening ends at 88
// percent. The power of 900 makes the small disc, down to half strength about 2 degrees from the
// sun's centre, and the power of 12 a faint glow that halves at about 19 degrees.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 r = normalize(vRay);
    vec3 zenith = uHorizon * 0.55 + vec3(0.02, 0.06, 0.18);
    // Below the horizon the colour darkens gradually: no seam where the ground ends.
    vec3 col = r.y > 0.0 ? mix(uHorizon, zenith, smoothstep(0.0, 0.7, r.y))
                         : uHorizon * mix(1.0, 0.88, smoothstep(0.0, 0.2, -r.y));
    float sun = max(dot(r, -uSunDir), 0.0);
    col += uSunColor * (pow(sun, 900.0) * 2.0 + pow(sun, 12.0) * 0.12);
    fragColor = vec4(col, 1.0);
}
)";

}  // namespace hp::frontend::shaders
