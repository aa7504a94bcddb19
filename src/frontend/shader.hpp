#pragma once

#include <string_view>

#include "frontend/gl.hpp"
#include "platform/render/mat4.hpp"

namespace hp::frontend {

// A linked vertex + fragment program. Compile or link errors throw
// std::runtime_error with the driver's log and the program's name.
class ShaderProgram {
  public:
    ShaderProgram(std::string_view name, const char* vertex, const char* fragment);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void set(const char* name, const Mat4& m) const;
    void set(const char* name, Vec3 v) const;
    void set(const char* name, Color c) const;
    void set(const char* name, Vec2 v) const;
    void set(const char* name, float v) const;
    void set(const char* name, int v) const;

  private:
    GLuint id_ = 0;
};

}  // namespace hp::frontend
