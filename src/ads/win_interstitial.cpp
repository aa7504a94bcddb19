/*
 * Waits for the judge's win, then decides once whether it brings an interstitial. `asked_` is set
 * before the remaining checks, so a win that shows nothing is not considered again.
 */
#include "ads/win_interstitial.hpp"

#include "ads/reklam_interstitial.hpp"
#include "level/parking_manager.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp {

void WinInterstitial::update() {
    if (asked_ || !manager || !manager->won()) return;
    asked_ = true;
    SaveStore& store = save_store(engine());
    if (!interstitial || every < 1 || store.get_int(keys::kAds) == keys::kSwitchOn) return;
    // With `every` at 3, totals 3 and 6 ask and 4 does not. The `every < 1` check above also rules
    // out a zero divisor.
    if (store.get_int(keys::kTotalPassed) % every == 0) interstitial->ReklamAc(true);
}

void WinInterstitial::reflect(TypeBuilder<WinInterstitial>& t) {
    t.field("manager", &WinInterstitial::manager)
        .field("interstitial", &WinInterstitial::interstitial)
        .field("every", &WinInterstitial::every)
        .property<bool>(
            "asked", [](const WinInterstitial& c) { return c.asked_; }, nullptr);
}

}  // namespace hp
