// The renderer's GLSL 3.30 shaders as OpenGL ES 3.0 reads them.

#include <gtest/gtest.h>

#include <string>

#include "frontend/scene_shaders.hpp"
#include "frontend/shader_dialect.hpp"

namespace hp::frontend {
namespace {

TEST(ShaderDialect, VersionLineAndPrecisionsOnly) {
    const std::string es = gles_source("#version 330 core\nin vec3 aPos;\nvoid main() {}\n");
    EXPECT_EQ(es.substr(0, es.find('\n')), "#version 300 es");
    for (const char* line : {"precision highp float;", "precision highp int;",
                             "precision highp sampler2D;", "precision highp sampler2DShadow;"})
        EXPECT_NE(es.find(line), std::string::npos) << line;
    EXPECT_TRUE(es.ends_with("\nin vec3 aPos;\nvoid main() {}\n"));
    // The precisions stand before the shader's own first line.
    EXPECT_LT(es.find("sampler2DShadow"), es.find("in vec3 aPos"));
}

TEST(ShaderDialect, OtherSourcesStayAsTheyAre) {
    for (const char* source :
         {"", "#version 300 es\nvoid main() {}\n", "void main() {}", "  #version 330 core\n"})
        EXPECT_EQ(gles_source(source), source);
}

TEST(ShaderDialect, EveryRendererShaderIsRewritten) {
    using namespace shaders;
    // What gles_source rewrites: a shader written otherwise would reach WebGL unchanged.
    for (const std::string& source :
         {std::string(kLitVertex), lit_fragment(false), lit_fragment(true),
          std::string(kDepthVertex), std::string(kDepthFragment), std::string(kSkyVertex),
          std::string(kSkyFragment)})
        EXPECT_TRUE(gles_source(source).starts_with("#version 300 es\n")) << source.substr(0, 40);
}

}  // namespace
}  // namespace hp::frontend
