#pragma once

// Keeps the libraries of the OpenGL driver loaded until the process ends.
//
// Mesa's software driver (llvmpipe, and LLVM under it) keeps a few small
// allocations of its own for the life of the process. SDL unloads the driver
// when the last window closes, and by the time LeakSanitizer reports at exit
// the frames of those allocations belong to no module, so no suppression can
// name them. Pinned, they are reported under the driver's own library names,
// which tests/lsan.supp suppresses (see docs/frontend.md, "Tests").

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace hp::test {

inline void keep_gl_driver_loaded() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    // RTLD_NOLOAD: only what is loaded already; RTLD_NODELETE: never unloaded.
    for (const std::string& name : loaded)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace hp::test
