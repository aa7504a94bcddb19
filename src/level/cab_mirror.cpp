/*
 * Polls the cab camera each frame and calls the mirror switch only on a change.
 */
#include "level/cab_mirror.hpp"

#include "level/dikiz.hpp"
#include "platform/engine/render.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void CabMirror::late_update() {
    if (!mirror) return;
    const int on = cabCamera && cabCamera->is_active_and_enabled() ? 1 : 0;
    // The initial -1 matches neither state, so the first frame with a mirror always calls it.
    if (on == shown_) return;
    shown_ = on;
    if (on)
        mirror->ac();
    else
        mirror->kapat();
}

void CabMirror::reflect(TypeBuilder<CabMirror>& t) {
    t.field("cabCamera", &CabMirror::cabCamera).field("mirror", &CabMirror::mirror);
}

}  // namespace hp
