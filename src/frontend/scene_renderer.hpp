#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/gl.hpp"
#include "frontend/render_quality.hpp"
#include "frontend/shader.hpp"
#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// Draws the 3D part of a frame snapshot (sky, sun shadows, lit meshes, fog)
// into the bound framebuffer. Draws are grouped by mesh and material and
// each group is one instanced draw call. Needs a current OpenGL 3.3 context.
class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void draw(const FrameSnapshot& frame, int width, int height, const RenderQuality& quality);
    // Draw calls of the last draw (shadow pass included).
    int draw_calls() const { return draw_calls_; }
    // Of those, the shadow pass's.
    int shadow_draw_calls() const { return shadow_calls_; }

  private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
    };
    struct Group {
        MeshShape mesh;
        std::uint32_t material;
        bool transparent;
        bool cutout;               // drawn with the program that discards clear texels
        std::size_t first, count;  // instances in instance_data_
    };
    struct Texture {
        GLuint id = 0;
        bool holes = false;  // some texels are clear
    };
    struct Sun {
        Vec3 direction;
        Vec3 color;
    };

    // Pixels of the bound framebuffer, origin lower left.
    struct Viewport {
        int x, y, width, height;
    };

    // One camera's picture into `vp` of `target`: its shadows (when on), the
    // lit groups and the sky.
    void draw_view(const FrameSnapshot& frame, const SnapshotCamera& cam, const Viewport& vp,
                   const RenderQuality& quality, bool mirrored, GLuint target);
    // The sun and the nearest point lights (at most kMaxPointLights).
    struct Lights {
        Sun sun;
        std::vector<const SnapshotLight*> points;
    };
    static Lights pick_lights(const FrameSnapshot& frame, Vec3 eye);
    // The sun's view and projection of the shadow map.
    static Mat4 shadow_box(const SnapshotCamera& cam, const Sun& sun, const RenderQuality& quality);
    static void set_lights(const ShaderProgram& lit, const Lights& lights, Vec3 sky);
    // The lit groups and the sky between the opaque and the translucent ones.
    void draw_lit_groups(const FrameSnapshot& frame, const SnapshotCamera& cam, float sky_aspect,
                         const Sun& sun);
    void build_groups(const FrameSnapshot& frame, const RenderQuality& quality, Vec3 eye);
    void draw_shadows(const Mat4& light_view_proj);
    void draw_sky(const FrameSnapshot& frame, Vec3 eye, Quat rot, float fov, float aspect,
                  const Sun& sun);
    void draw_group(const Group& g);
    void bind_instances(const GpuMesh& m, std::size_t first);
    const Texture& texture(const std::string& name);
    void ensure_shadow_map(int size);

    std::array<GpuMesh, kMeshShapeCount> meshes_{};
    std::unordered_map<std::string, Texture> textures_;
    std::unique_ptr<ShaderProgram> lit_, lit_cutout_, depth_, sky_;
    GLuint sky_vao_ = 0, instance_vbo_ = 0;
    GLuint shadow_fbo_ = 0, shadow_tex_ = 0;
    int shadow_size_ = 0;
    std::vector<float> instance_data_;
    std::vector<Group> groups_;
    int draw_calls_ = 0, shadow_calls_ = 0;
};

}  // namespace hp::frontend
