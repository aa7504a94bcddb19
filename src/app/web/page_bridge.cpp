#include "app/web/page_bridge.hpp"

#include <emscripten.h>

// The page's side is web/page.js; each call is a no-op when the page has no such part.
// (JavaScript, kept as written)
// clang-format off
EM_JS(int, hp_page_has_touch, (), {
    return (typeof navigator !== 'undefined' && navigator.maxTouchPoints > 0) ? 1 : 0;
});
EM_JS(int, hp_page_tilt, (float* out), {
    const t = Module.hpTilt;
    if (!t) return 0;
    HEAPF32[out >> 2] = t[0];
    HEAPF32[(out >> 2) + 1] = t[1];
    HEAPF32[(out >> 2) + 2] = t[2];
    return 1;
});
EM_JS(void, hp_page_ready, (), {
    if (Module.hpReady) Module.hpReady();
});
EM_JS(void, hp_sync_save, (), {
    if (Module.hpSyncSave) Module.hpSyncSave();
});
// clang-format on

namespace hp::web {

bool page_has_touch() {
    return hp_page_has_touch() != 0;
}

std::optional<Vec3> page_tilt() {
    float v[3] = {};
    if (!hp_page_tilt(v)) return std::nullopt;
    return Vec3{v[0], v[1], v[2]};
}

void page_ready() {
    hp_page_ready();
}

void sync_save() {
    hp_sync_save();
}

}  // namespace hp::web
