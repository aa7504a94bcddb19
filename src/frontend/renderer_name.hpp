#pragma once

#include <string>

namespace hp::frontend {

// The name of the OpenGL renderer drawing, as its driver gives it ("llvmpipe
// (LLVM 15.0.6, 256 bits)"). WebGL gives every renderer the same name, so in
// the browser this is the unmasked name where the browser offers it (its
// debug renderer extension), else WebGL's; empty without a context.
std::string renderer_name();

}  // namespace hp::frontend
