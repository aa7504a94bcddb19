#pragma once

// OpenGL entry points. The desktop takes OpenGL 3.3 core, linked directly from
// the system's libGL (libglvnd exports every core function, so no loader is
// needed); the browser build takes OpenGL ES 3.0 (WebGL 2) from emscripten.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
