/*
 * Builds an OpenGL program from two shader texts and sets its uniforms by name. Each text goes
 * through dialect_source before it is compiled, then both stages are linked, and a failure at
 * either step throws with the driver's log. The setters write to the program in use, so use() must
 * come before them.
 */
#include "frontend/shader.hpp"

#include <stdexcept>
#include <string>

#include "frontend/shader_dialect.hpp"

namespace hp::frontend {

namespace {

GLuint compile(std::string_view name, GLenum kind, const char* written) {
    const std::string text = dialect_source(written);
    const char* source = text.c_str();
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        // The log is read first, since deleting the shader takes its log along.
        glDeleteShader(s);
        throw std::runtime_error("shader \"" + std::string(name) + "\" (" +
                                 (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log);
    }
    return s;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, const char* vertex, const char* fragment) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertex);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragment);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion here; it goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        // A throwing constructor never runs the destructor, so the program is deleted here.
        glDeleteProgram(id_);
        throw std::runtime_error("shader \"" + std::string(name) + "\" does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

// GL_FALSE means no transposing: the matrix must be stored column by column. A name the program
// lacks gives location -1, which OpenGL silently ignores, here and in the other setters.
void ShaderProgram::set(const char* name, const Mat4& m) const {
    glUniformMatrix4fv(uniform(name), 1, GL_FALSE, m.m.data());
}
void ShaderProgram::set(const char* name, Vec3 v) const {
    glUniform3f(uniform(name), v.x, v.y, v.z);
}
void ShaderProgram::set(const char* name, Color c) const {
    glUniform4f(uniform(name), c.r, c.g, c.b, c.a);
}
void ShaderProgram::set(const char* name, Vec2 v) const {
    glUniform2f(uniform(name), v.x, v.y);
}
void ShaderProgram::set(const char* name, float v) const {
    glUniform1f(uniform(name), v);
}
void ShaderProgram::set(const char* name, int v) const {
    glUniform1i(uniform(name), v);
}

}  // namespace hp::frontend
