/*
 * Finds the mirror object after a delay and lets menu controls show or hide it through the shared
 * `respawns` reference.
 */
#include "level/dikiz.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void dikiz::start() {
    start_sequence(Search());
}

void dikiz::ac() {
    show(respawns, true);
}

void dikiz::kapat() {
    show(respawns, false);
}

void dikiz::guncelle() {
    start_sequence(Search());
}

Sequence dikiz::Search() {
    co_await wait_seconds(kSearchDelay);
    // Tested after the wait, so a mirror set in the meantime is kept and the tag search is
    // skipped.
    if (!respawns) respawns = engine().find_with_tag("dikiz");
}

void dikiz::reflect(TypeBuilder<dikiz>& t) {
    t.field("respawns", &dikiz::respawns)
        .op("ac", &dikiz::ac)
        .op("kapat", &dikiz::kapat)
        .op("guncelle", &dikiz::guncelle);
}

}  // namespace hp
