#pragma once

// The renderer's shaders are written in GLSL 3.30 core. OpenGL ES 3.0 (WebGL 2)
// reads GLSL ES 3.00, which differs for them only in the version line and in
// needing default precisions.

#include <string>
#include <string_view>

namespace hp::frontend {

// `source` with a leading "#version 330 core" line replaced by "#version 300 es"
// and default precisions for floats, ints and the samplers used; any other
// source comes back as it is.
std::string gles_source(std::string_view source);

// The source as the running build's OpenGL reads it: the browser build's
// OpenGL ES, else desktop GLSL as written.
std::string dialect_source(std::string_view source);

}  // namespace hp::frontend
