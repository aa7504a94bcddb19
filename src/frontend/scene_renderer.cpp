/*
 * Draws a frame snapshot with instanced meshes: the main camera's view first, then any insets over
 * it. For each view, `draw_view` picks the lights, sorts the visible draws into groups that share
 * a mesh and a material, renders the shadow map if wanted, and then draws opaque groups, sky and
 * translucent groups. `groups_` and the instance buffer hold one view at a time, so `build_groups`
 * must run before the passes that read them. Textures and the shadow map are made on first use and
 * kept, and the OpenGL context must be current throughout, destruction included.
 */
#include "frontend/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "frontend/mesh_data.hpp"
#include "frontend/scene_shaders.hpp"
#include "frontend/textures.hpp"

namespace hp::frontend {

namespace {

// `pick_lights` cuts its list to this length, which bounds the arrays `set_lights` uploads.
constexpr int kMaxPointLights = 8;

// Alpha is dropped and nothing is clamped, so a light with an intensity above 1 keeps its full
// strength.
Vec3 rgb(Color c, float k = 1) {
    return {c.r * k, c.g * k, c.b * k};
}

// The bounding radius of a unit mesh under a world matrix.
float radius_of(const Mat4& w) {
    // The matrix's first three columns are the mesh's axes after scaling and rotation; the
    // translation plays no part.
    Vec3 x{w.at(0, 0), w.at(1, 0), w.at(2, 0)}, y{w.at(0, 1), w.at(1, 1), w.at(2, 1)},
        z{w.at(0, 2), w.at(1, 2), w.at(2, 2)};
    // Half the diagonal of the scaled unit box: a scale of (1, 1, 1) gives 0.87, and (2, 1, 1)
    // gives 0.5 * sqrt(6), about 1.22.
    return 0.5f * std::sqrt(x.length_sq() + y.length_sq() + z.length_sq());
}

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_(std::make_unique<ShaderProgram>("lit", shaders::kLitVertex,
                                           shaders::lit_fragment(false).c_str())),
      lit_cutout_(std::make_unique<ShaderProgram>("lit cut-out", shaders::kLitVertex,
                                                  shaders::lit_fragment(true).c_str())),
      depth_(
          std::make_unique<ShaderProgram>("depth", shaders::kDepthVertex, shaders::kDepthFragment)),
      sky_(std::make_unique<ShaderProgram>("sky", shaders::kSkyVertex, shaders::kSkyFragment)) {
    glGenBuffers(1, &instance_vbo_);
    for (int s = 0; s < kMeshShapeCount; ++s) {
        // A shape's enum value is also its index in `meshes_`, which the draw passes rely on.
        MeshData data = make_mesh(static_cast<MeshShape>(s));
        GpuMesh& m = meshes_[static_cast<std::size_t>(s)];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        // The vertex array records this binding, so it must be bound already; later draws then
        // find their indices without binding them again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, nx)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, u)));
        glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
        // A world matrix takes four vec4 attributes, 3 to 6, that advance once per instance. Their
        // pointers are left to `bind_instances`, since they differ from group to group.
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(3 + c);
            glVertexAttribDivisor(3 + c, 1);
        }
        m.count = static_cast<GLsizei>(data.indices.size());
    }
    glBindVertexArray(0);
    // A core context draws only with a vertex array bound, even for the sky, which has no vertex
    // data.
    glGenVertexArrays(1, &sky_vao_);
}

SceneRenderer::~SceneRenderer() {
    for (auto& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [name, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteVertexArrays(1, &sky_vao_);
    glDeleteBuffers(1, &instance_vbo_);
    // Both stay 0 if no view was ever drawn with shadows.
    if (shadow_fbo_) glDeleteFramebuffers(1, &shadow_fbo_);
    if (shadow_tex_) glDeleteTextures(1, &shadow_tex_);
}

// Makes the named texture on first use and remembers whether it has holes, so the pixels are
// examined once. A miss leaves the new texture bound on the active unit.
const SceneRenderer::Texture& SceneRenderer::texture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    TextureImage img = make_texture(name);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 img.rgba.data());
    // The minifying filter below reads mipmaps; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return textures_.emplace(name, Texture{id, img.has_holes()}).first->second;
}

void SceneRenderer::ensure_shadow_map(int size) {
    // Storage is replaced only when the quality's map size changes; the framebuffer object is kept
    // and gets the new texture attached.
    if (shadow_size_ == size) return;
    if (!shadow_fbo_) glGenFramebuffers(1, &shadow_fbo_);
    if (shadow_tex_) glDeleteTextures(1, &shadow_tex_);
    glGenTextures(1, &shadow_tex_);
    glBindTexture(GL_TEXTURE_2D, shadow_tex_);
    // GL_UNSIGNED_INT: the one type OpenGL ES takes for a 24-bit depth texture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of comparing depths instead of the depth itself. With
    // linear filtering, neighbouring results can be blended, which softens shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_tex_, 0);
    // There is no colour attachment, so drawing to and reading from colour are turned off. The
    // shadow framebuffer stays bound on return, and `draw_view` binds the target again later.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);  // OpenGL ES has only the plural form
    glReadBuffer(GL_NONE);
    shadow_size_ = size;
}

// Fills `groups_` and the instance buffer with the draws near enough to the eye, ordered so that
// neighbours can share one draw call. Draws behind the camera are kept too, as their shadows may
// fall into view.
void SceneRenderer::build_groups(const FrameSnapshot& frame, const RenderQuality& quality,
                                 Vec3 eye) {
    std::vector<std::uint32_t> order;
    order.reserve(frame.draws.size());
    for (std::uint32_t i = 0; i < frame.draws.size(); ++i) {
        const Mat4& w = frame.draws[i].world;
        Vec3 p{w.at(0, 3), w.at(1, 3), w.at(2, 3)};
        // Measured to the near side: at a draw distance of 600, an object 610 away with a radius
        // of 15 counts as 595 and stays.
        if (distance(p, eye) - radius_of(w) <= quality.drawDistance) order.push_back(i);
    }
    auto transparent = [&](const SnapshotDraw& d) {
        return frame.materials[d.material].color.a < 0.999f;
    };
    // Worked out once per material, so that the sort does not look up textures by name in each
    // comparison. It also creates the opaque materials' textures before any drawing starts.
    std::vector<char> cut(frame.materials.size());
    for (std::size_t m = 0; m < cut.size(); ++m)
        cut[m] = frame.materials[m].color.a < 0.999f || texture(frame.materials[m].texture).holes;
    // Translucent materials count as cut-out as well, whatever their texture, so they are drawn
    // with the cut-out program.
    auto cutout = [&](const SnapshotDraw& d) { return cut[d.material] != 0; };
    // Opaque before transparent, then by material slot (later slots draw
    // over earlier ones), solid before cut-out (those discard and so cannot
    // be rejected early), mesh and material.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const SnapshotDraw &x = frame.draws[a], &y = frame.draws[b];
        bool tx = transparent(x), ty = transparent(y);
        // When just one of the two is translucent, x comes first exactly if y is that one. Draws
        // equal in all the keys keep their snapshot order.
        if (tx != ty) return ty;
        if (x.slot != y.slot) return x.slot < y.slot;
        bool cx = cutout(x), cy = cutout(y);
        if (cx != cy) return cy;
        if (x.mesh != y.mesh) return x.mesh < y.mesh;
        return x.material < y.material;
    });
    instance_data_.clear();
    groups_.clear();
    for (std::uint32_t i : order) {
        const SnapshotDraw& d = frame.draws[i];
        // A matrix is 16 floats, so this is the index of the instance about to be added.
        std::size_t at = instance_data_.size() / 16;
        // A group is a run of neighbours in the sorted order. Two draws of one mesh and material
        // followed by another mesh give the groups (first 0, count 2) and (first 2, count 1).
        if (groups_.empty() || groups_.back().mesh != d.mesh ||
            groups_.back().material != d.material ||
            (groups_.back().first + groups_.back().count) != at)
            groups_.push_back({d.mesh, d.material, transparent(d), cutout(d), at, 0});
        ++groups_.back().count;
        instance_data_.insert(instance_data_.end(), d.world.m.begin(), d.world.m.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_data_.size() * sizeof(float)),
                 instance_data_.data(), GL_STREAM_DRAW);
}

// OpenGL 3.3 and ES 3.0 have no draw call that starts at a given instance, so the attribute
// pointers are moved instead. A matrix takes 64 bytes and a column 16: for first = 10, column 2
// starts at byte 640 + 32 = 672.
void SceneRenderer::bind_instances(const GpuMesh& m, std::size_t first) {
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, 64,
                              reinterpret_cast<const void*>(first * 64 + c * 16));
}

// Expects the shadow map and the groups to be ready. The groups were chosen by distance from the
// eye, so an object beyond the draw distance casts no shadow either.
void SceneRenderer::draw_shadows(const Mat4& light_view_proj) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_fbo_);
    glViewport(0, 0, shadow_size_, shadow_size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that a lit surface does not shade
    // itself through rounding.
    glPolygonOffset(2.0f, 4.0f);
    depth_->use();
    depth_->set("uLightViewProj", light_view_proj);
    for (const Group& g : groups_) {
        // Translucent groups and flat planes cast no shadow.
        if (g.transparent || g.mesh == MeshShape::Plane) continue;
        const GpuMesh& m = meshes_[static_cast<std::size_t>(g.mesh)];
        bind_instances(m, g.first);
        glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(g.count));
        ++draw_calls_;
        // Shadow calls are counted in both totals.
        ++shadow_calls_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// After the opaque surfaces, on the far plane: only where nothing was drawn.
void SceneRenderer::draw_sky(const FrameSnapshot& frame, Vec3, Quat rot, float fov, float aspect,
                             const Sun& sun) {
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is the far plane's own, so the test has to let equal depths pass or the
    // sky would not appear.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    sky_->use();
    // Half the view's height at distance 1. A field of view of 60 degrees gives 0.577, and an
    // aspect of 16:9 widens that to 1.026 across; a mirrored view passes a negative aspect, which
    // turns the picture round.
    float t = std::tan(fov * kDeg2Rad / 2);
    sky_->set("uRight", rot * Vec3::right());
    sky_->set("uUp", rot * Vec3::up());
    sky_->set("uForward", rot * Vec3::forward());
    sky_->set("uTanHalf", Vec2{t * aspect, t});
    sky_->set("uHorizon", rgb(frame.sky.color));
    sky_->set("uSunDir", sun.direction);
    sky_->set("uSunColor", sun.color);
    glBindVertexArray(sky_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++draw_calls_;
    glDepthMask(GL_TRUE);
}

// The caller must have the program in use and the material's uniforms and texture set.
void SceneRenderer::draw_group(const Group& g) {
    const GpuMesh& m = meshes_[static_cast<std::size_t>(g.mesh)];
    bind_instances(m, g.first);
    glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(g.count));
    ++draw_calls_;
}

void SceneRenderer::draw(const FrameSnapshot& frame, int width, int height,
                         const RenderQuality& quality) {
    draw_calls_ = shadow_calls_ = 0;
    GLint target = 0;
    // The shadow pass binds a framebuffer of its own, so the caller's is noted here for
    // `draw_view` to return to.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);

    // The camera; without one, a view over the origin.
    SnapshotCamera cam = frame.camera;
    if (!cam.present) {
        // Just the position and rotation are replaced; the field of view and clip planes remain
        // the snapshot's.
        cam.position = {0, 14, -28};
        cam.rotation = Quat::look_rotation(Vec3{0, -14, 28}.normalized());
    }
    draw_view(frame, cam, {0, 0, width, height}, quality, false, static_cast<GLuint>(target));

    // Insets (a rear-view mirror) over it: a dark frame, then their own view
    // inside, without shadows (they are small, and a second shadow pass would
    // cost as much as the main view's).
    RenderQuality inset_quality = quality;
    inset_quality.shadows = false;
    for (const SnapshotInset& inset : frame.insets) {
        // Inset viewports are fractions of the picture: x = 0.35 and width = 0.3 on 1280 pixels
        // give 448 and 384.
        const Viewport v{static_cast<int>(std::lround(inset.viewport.x * width)),
                         static_cast<int>(std::lround(inset.viewport.y * height)),
                         static_cast<int>(std::lround(inset.viewport.width * width)),
                         static_cast<int>(std::lround(inset.viewport.height * height))};
        if (v.width < 2 || v.height < 2) continue;
        // The frame grows with the picture: 4 pixels at a height of 1080, and no less than 2.
        const int border = std::max(2, height / 240);
        // glClear ignores the viewport but obeys the scissor. Without it, the clear in `draw_view`
        // would wipe the main view along with the inset.
        glEnable(GL_SCISSOR_TEST);
        glScissor(v.x - border, v.y - border, v.width + 2 * border, v.height + 2 * border);
        glClearColor(0.08f, 0.08f, 0.09f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glScissor(v.x, v.y, v.width, v.height);
        draw_view(frame, inset.camera, v, inset_quality, inset.mirrored,
                  static_cast<GLuint>(target));
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
    }
}

void SceneRenderer::draw_view(const FrameSnapshot& frame, const SnapshotCamera& cam,
                              const Viewport& vp, const RenderQuality& quality, bool mirrored,
                              GLuint target) {
    const int width = vp.width, height = vp.height;
    // The lower bound keeps a picture of zero height from dividing by zero.
    float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    // Reaches a tenth past the draw distance, 660 for 600, unless the camera's own far plane is
    // nearer.
    float far_plane = std::min(cam.farClipPlane, quality.drawDistance * 1.1f);
    Mat4 projection = Mat4::perspective(cam.fieldOfView, aspect, cam.nearClipPlane, far_plane);
    if (mirrored) {
        Mat4 flip;
        flip.at(0, 0) = -1;
        // Negating x after the projection swaps left and right. It also reverses the triangles'
        // winding, which face culling would misread; culling is turned off below.
        projection = flip * projection;
    }
    const Mat4 view_proj = projection * Mat4::view(cam.position, cam.rotation);
    // The sky's directions run across the picture with the aspect: flipped with it.
    const float sky_aspect = mirrored ? -aspect : aspect;

    const Lights lights = pick_lights(frame, cam.position);
    build_groups(frame, quality, cam.position);

    Mat4 light_view_proj;
    if (quality.shadows) {
        // Must come before `draw_shadows`, which takes its viewport from the size stored here.
        ensure_shadow_map(quality.shadowMapSize);
        light_view_proj = shadow_box(cam, lights.sun, quality);
        glEnable(GL_DEPTH_TEST);
        draw_shadows(light_view_proj);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(vp.x, vp.y, width, height);
    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    const Vec3 sky = rgb(frame.sky.color);
    // Uniforms belong to a program, so both variants need the view's values even if the groups end
    // up using one of them.
    for (const ShaderProgram* lit : {lit_.get(), lit_cutout_.get()}) {
        lit->use();
        lit->set("uViewProj", view_proj);
        lit->set("uLightViewProj", light_view_proj);
        lit->set("uShadows", quality.shadows ? 1 : 0);
        lit->set("uSoftShadows", quality.softShadows ? 1 : 0);
        lit->set("uCameraPos", cam.position);
        lit->set("uFogColor", sky);
        // Fog sets in at 35 percent of the far plane: from 231 to 660 when that is 660.
        lit->set("uFogRange", Vec2{far_plane * 0.35f, far_plane});
        set_lights(*lit, lights, sky);
    }
    // Unit 1 is where `set_lights` points uShadowMap. Unit 0 must be left active, since material
    // textures are bound on whichever unit is active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, quality.shadows ? shadow_tex_ : 0);
    glActiveTexture(GL_TEXTURE0);
    draw_lit_groups(frame, cam, sky_aspect, lights.sun);
}

// The result points into the frame's lights, so it must not outlive the snapshot.
SceneRenderer::Lights SceneRenderer::pick_lights(const FrameSnapshot& frame, Vec3 eye) {
    // The sun: the first directional light, else a default afternoon sun.
    Lights out{{Quat::euler(50, 30, 0) * Vec3::forward(), {1, 0.97f, 0.9f}}, {}};
    bool have_sun = false;
    for (const SnapshotLight& l : frame.lights) {
        // Directional lights after the first are ignored, and a light of any other type is treated
        // as a point light.
        if (l.type == LightType::Directional && !have_sun) {
            out.sun = {l.direction.normalized(), rgb(l.color, l.intensity)};
            have_sun = true;
        } else if (l.type != LightType::Directional) {
            out.points.push_back(&l);
        }
    }
    // The nearest point lights, as many as the shader takes.
    std::sort(out.points.begin(), out.points.end(),
              [&](const SnapshotLight* a, const SnapshotLight* b) {
                  return distance(a->position, eye) < distance(b->position, eye);
              });
    if (out.points.size() > kMaxPointLights) out.points.resize(kMaxPointLights);
    return out;
}

Mat4 SceneRenderer::shadow_box(const SnapshotCamera& cam, const Sun& sun,
                               const RenderQuality& quality) {
    // An orthographic box from the sun around the part of the view nearest the camera.
    const float r = quality.shadowDistance;
    // The centre lies half the shadow distance ahead, so less of the map is spent behind the
    // camera. With r = 80 and a level view under an overhead sun, it covers from 40 behind to 120
    // ahead.
    Vec3 focus = cam.position + (cam.rotation * Vec3::forward()) * (r * 0.5f);
    // With the sun almost straight above or below, the usual up vector would be nearly parallel to
    // its direction and fix no rotation.
    const Vec3 up = std::abs(sun.direction.y) > 0.99f ? Vec3::forward() : Vec3::up();
    const Quat sun_rot = Quat::look_rotation(sun.direction, up);
    // Snap the box to whole texels so that shadows do not crawl as the camera moves.
    const float texel = 2 * r / static_cast<float>(quality.shadowMapSize);
    const Vec3 fx = sun_rot * Vec3::right(), fy = sun_rot * Vec3::up();
    // The shift down to the next texel edge. With r = 80 and a 2048 map a texel is 0.078125, so a
    // focus at 1.0 moves to 12 texels, 0.9375, and sx is -0.0625.
    const float sx = std::floor(dot(focus, fx) / texel) * texel - dot(focus, fx);
    const float sy = std::floor(dot(focus, fy) / texel) * texel - dot(focus, fy);
    focus += fx * sx + fy * sy;
    // The view starts 2r + 200 up the sun's direction and reaches twice as far, which puts the
    // focus midway. For r = 80 that is 360 of 720, leaving room for tall casters outside the view.
    return Mat4::ortho(-r, r, -r, r, 1, 4 * r + 400) *
           Mat4::view(focus - sun.direction * (2 * r + 200), sun_rot);
}

// The program must be in use already, because glUniform4fv writes to the current one.
void SceneRenderer::set_lights(const ShaderProgram& lit, const Lights& lights, Vec3 sky) {
    std::vector<float> pos, col;
    for (const SnapshotLight* l : lights.points) {
        // The fourth component carries the light's range, kept above zero.
        pos.insert(pos.end(),
                   {l->position.x, l->position.y, l->position.z, std::max(l->range, 0.01f)});
        col.insert(col.end(), {l->color.r * l->intensity, l->color.g * l->intensity,
                               l->color.b * l->intensity, 1});
    }
    const auto n_points = static_cast<GLsizei>(lights.points.size());
    lit.set("uSunDir", lights.sun.direction);
    lit.set("uSunColor", lights.sun.color);
    lit.set("uAmbient", Vec3{0.3f, 0.3f, 0.32f} + sky * 0.25f);
    lit.set("uTexture", 0);
    lit.set("uShadowMap", 1);
    lit.set("uPointCount", static_cast<int>(n_points));
    // With no point lights the vectors are empty and the upload is skipped; the count of 0 has
    // been set either way.
    if (n_points) {
        glUniform4fv(lit.uniform("uPointPos"), n_points, pos.data());
        glUniform4fv(lit.uniform("uPointColor"), n_points, col.data());
    }
}

void SceneRenderer::draw_lit_groups(const FrameSnapshot& frame, const SnapshotCamera& cam,
                                    float sky_aspect, const Sun& sun) {
    // Opaque groups, then the sky where they left the far plane, then the
    // translucent ones over both.
    bool blending = false, sky_drawn = false;
    const ShaderProgram* in_use = nullptr;
    for (const Group& g : groups_) {
        const SnapshotMaterial& m = frame.materials[g.material];
        // The groups are sorted opaque first, so the first translucent one marks the end of the
        // opaque surfaces.
        if (g.transparent && !sky_drawn) {
            draw_sky(frame, cam.position, cam.rotation, cam.fieldOfView, sky_aspect, sun);
            sky_drawn = true;
            // The sky switched programs, so the next group has to select its own again.
            in_use = nullptr;
        }
        if (g.transparent && !blending) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Translucent surfaces are tested against depth but do not write it, so one drawn
            // later behind another still shows through.
            glDepthMask(GL_FALSE);
            blending = true;
        }
        const ShaderProgram* lit = g.cutout ? lit_cutout_.get() : lit_.get();
        if (lit != in_use) {
            lit->use();
            in_use = lit;
        }
        lit->set("uColor", m.color);
        lit->set("uEmission", m.emission);
        lit->set("uEmissive", m.emissive ? 1 : 0);
        lit->set("uTiling", m.tiling);
        lit->set("uOffset", m.offset);
        glBindTexture(GL_TEXTURE_2D, texture(m.texture).id);
        draw_group(g);
    }
    // Reached when no group was translucent, an empty frame included.
    if (!sky_drawn) draw_sky(frame, cam.position, cam.rotation, cam.fieldOfView, sky_aspect, sun);
    if (blending) {
        glDisable(GL_BLEND);
        // glClear obeys the depth mask, so leaving it off would keep the next view's depth from
        // being cleared.
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
}

}  // namespace hp::frontend
