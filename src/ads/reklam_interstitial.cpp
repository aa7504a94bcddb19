/*
 * Keeps interstitials coming in a cycle: a request replaces the ad held and hooks the new one's
 * close event back to the same request. Showing runs apart from this, as a sequence spread over
 * frames. The two meet only in `reklamObjesi`, which the sequence reads afresh each frame, so it
 * follows a replacement made while it waits.
 */
#include "ads/reklam_interstitial.hpp"

#include "platform/ads/ad_config.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void ReklamInterstitial::start() {
    YeniReklamAl();
}

void ReklamInterstitial::YeniReklamAl() {
    // Called from the old interstitial's close event: it stays alive until
    // that event returns, since the service holds it while delivering.
    if (reklamObjesi) reklamObjesi->destroy();
    Ads& ads = engine().service<Ads>();
    reklamObjesi =
        ads.create_interstitial(ad_config::value(engine(), ad_config::kInterstitialUnitId));
    // Every new ad needs its own subscription, because the earlier one belonged to the ad just
    // replaced.
    reklamObjesi->on_closed.subscribe(*this, [this] { YeniReklamAl(); });
    reklamObjesi->load(AdRequest{});
}

void ReklamInterstitial::ReklamAc(bool goster) {
    if (!goster) return;
    log().write("Çalıştı");
    start_sequence(ReklamiGoster());
}

Sequence ReklamInterstitial::ReklamiGoster() {
    while (true) {
        if (reklamObjesi && reklamObjesi->is_loaded()) {
            reklamObjesi->show();
            co_return;
        }
        // Hands control back until the next frame; without it the loop would spin here while the
        // ad is still loading.
        co_await next_frame();
    }
}

void ReklamInterstitial::reflect(TypeBuilder<ReklamInterstitial>& t) {
    t.property<std::string>(
         "reklamObjesi",
         [](const ReklamInterstitial& c) { return ad_state_text(c.reklamObjesi.get()); }, nullptr)
        .op("YeniReklamAl", &ReklamInterstitial::YeniReklamAl)
        .op("ReklamAc", &ReklamInterstitial::ReklamAc);
}

}  // namespace hp
