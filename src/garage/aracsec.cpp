/*
 * Steps an index through the panels and shows the one it names. Both step methods clamp the index,
 * so the carousel stops at its ends instead of wrapping, and then refresh all panels through
 * show_only_current.
 */
#include "garage/aracsec.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void aracsec::start() {
    sayi = save_store(engine()).get_int(keys::kTruckBilgi);
    // Only shows the stored panel; the others stay as the scene set them. An index out of range is
    // logged and kept in sayi.
    if (sayi >= 0 && sayi <= kLastPanel)
        show(panel(sayi), true);
    else
        log().write("TruckBilgi " + std::to_string(sayi) + " names no information panel");
}

void aracsec::aracdegisileri() {
    // A stored index outside the panels steps back inside them.
    sayi = std::clamp(sayi + 1, 0, kLastPanel);
    save_store(engine()).set_int(keys::kTruckBilgi, sayi);
    show_only_current();
}

void aracsec::aracdegisgeri() {
    // A stored 9 becomes 8 and is clamped to 4, the last panel.
    sayi = std::clamp(sayi - 1, 0, kLastPanel);
    show_only_current();
}

Ref<GameObject>& aracsec::panel(int index) {
    switch (index) {
        case 0:
            return bir;
        case 1:
            return iki;
        case 2:
            return uc;
        case 3:
            return dort;
        // Index 4 lands here, as would any other value, so callers check the range first.
        default:
            return bes;
    }
}

void aracsec::show_only_current() {
    for (int i = 0; i <= kLastPanel; ++i) show(panel(i), i == sayi);
}

void aracsec::reflect(TypeBuilder<aracsec>& t) {
    t.field("bir", &aracsec::bir)
        .field("iki", &aracsec::iki)
        .field("uc", &aracsec::uc)
        .field("dort", &aracsec::dort)
        .field("bes", &aracsec::bes)
        .field("sayi", &aracsec::sayi)
        .op("aracdegisileri", &aracsec::aracdegisileri)
        .op("aracdegisgeri", &aracsec::aracdegisgeri);
}

}  // namespace hp
