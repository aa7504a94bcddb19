#include "frontend/renderer_name.hpp"

#include "frontend/gl.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <memory>

// The unmasked renderer of the current WebGL context, as a string the caller frees.
// (JavaScript, kept as written)
// clang-format off
EM_JS(char*, hp_unmasked_renderer, (), {
    const gl = typeof GLctx !== 'undefined' ? GLctx : null;
    const ext = gl && gl.getExtension('WEBGL_debug_renderer_info');
    const name = ext ? gl.getParameter(ext.UNMASKED_RENDERER_WEBGL) : "";
    return name ? stringToNewUTF8(name) : 0;
});
// clang-format on
#endif

namespace hp::frontend {

std::string renderer_name() {
#ifdef __EMSCRIPTEN__
    const std::unique_ptr<char, decltype(&std::free)> unmasked(hp_unmasked_renderer(), &std::free);
    if (unmasked) return unmasked.get();
#endif
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace hp::frontend
