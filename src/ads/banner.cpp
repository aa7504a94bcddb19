/*
 * Puts a banner ad at the bottom of the screen and lets it be hidden or shown. The first component
 * requests the view in awake and keeps a plain pointer to it, which its two operations check
 * before use. The second looks that component up at its start and hides the view through the same
 * operation.
 */
#include "ads/banner.hpp"

#include "platform/ads/ad_config.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void banner::awake() {
    Ads& ads = engine().service<Ads>();
    reklamObjesi = &ads.create_banner(ad_config::value(engine(), ad_config::kBannerUnitId),
                                      AdSize::banner(), AdPosition::Bottom);
    reklamObjesi->load(AdRequest{});
}

void banner::bannerkapat() {
    // The log line below is written even when there is no view to hide.
    if (reklamObjesi) reklamObjesi->hide();
    log().write("banner kapandı");
}

void banner::bannerac() {
    if (reklamObjesi) reklamObjesi->show();
}

void banner::reflect(TypeBuilder<banner>& t) {
    t.property<std::string>(
         "reklamObjesi",
         [](const banner& b) {
             // Empty text means no view, which keeps that case apart from a hidden one.
             if (!b.reklamObjesi) return std::string();
             return std::string(b.reklamObjesi->visible() ? "shown" : "hidden");
         },
         nullptr)
        .op("bannerkapat", &banner::bannerkapat)
        .op("bannerac", &banner::bannerac);
}

void removebanner::start() {
    bannerreklam = engine().find_object_of_type<banner>();
    if (bannerreklam && bannerreklam->reklamObjesi) bannerreklam->bannerkapat();
}

void removebanner::reflect(TypeBuilder<removebanner>& t) {
    t.field("bannerreklam", &removebanner::bannerreklam);
}

}  // namespace hp
