/*
 * Rewrites desktop shader text for the browser build and passes it through unchanged elsewhere.
 */
#include "frontend/shader_dialect.hpp"

namespace hp::frontend {

std::string gles_source(std::string_view source) {
    constexpr std::string_view kCore = "#version 330 core";
    if (!source.starts_with(kCore)) return std::string(source);
    std::string out =
        "#version 300 es\n"
        "precision highp float;\n"
        "precision highp int;\n"
        "precision highp sampler2D;\n"
        "precision highp sampler2DShadow;";
    // The remainder begins with whatever followed the version text, normally its newline, so the
    // last precision line adds none.
    out += source.substr(kCore.size());
    return out;
}

std::string dialect_source(std::string_view source) {
#ifdef __EMSCRIPTEN__
    return gles_source(source);
#else
    return std::string(source);
#endif
}

}  // namespace hp::frontend
