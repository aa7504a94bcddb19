/*
 * Holds the menu actions that its subclasses share, most of them thin calls into the App service,
 * the save store or the unlock helpers. The advertisement switch is the one with a life cycle:
 * `noads` writes it and `start` reads it, both through the virtual `ad_key`, so each subclass
 * keeps its own.
 */
#include "menus/menu_control.hpp"

#include "menus/quality_choice.hpp"
#include "menus/unlock_all.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void MenuControl::start() {
    // The saved "on" value means that the advertisements are removed, not that they are shown.
    if (save_store(engine()).get_int(ad_key()) == keys::kSwitchOn) {
        log().write("reklamlar kaldırıldı");
        hide_ads();
    } else {
        show(reklamlar, true);
        log().write("reklamlar devamediyor");
    }
}

// Called from `start` through virtual dispatch; an override should call this version too, or
// `reklamlar` stays as it was.
void MenuControl::hide_ads() {
    show(reklamlar, false);
}

// The sky is set on the application, not on this object, so the last choice replaces the one
// before.
void MenuControl::set_sky(const std::shared_ptr<Material>& sky) {
    engine().service<App>().set_sky_material(sky);
}

void MenuControl::skydegis() {
    set_sky(bir);
}
void MenuControl::skydegis2() {
    set_sky(iki);
}
void MenuControl::skydegis3() {
    set_sky(uc);
}

void MenuControl::yuksek() {
    choose_quality(engine(), QualityChoice::High);
}
void MenuControl::orta() {
    choose_quality(engine(), QualityChoice::Medium);
}
void MenuControl::lows() {
    choose_quality(engine(), QualityChoice::Low);
}

void MenuControl::noads() {
    SaveStore& store = save_store(engine());
    store.set_int(ad_key(), keys::kSwitchOn);
    store.save();
}

void MenuControl::unlocklevels() {
    unlock_levels(save_store(engine()));
}

void MenuControl::alltruck() {
    unlock_trucks(save_store(engine()));
}

void MenuControl::reflect(TypeBuilder<MenuControl>& t) {
    t.field("reklamlar", &MenuControl::reklamlar)
        .field("bir", &MenuControl::bir)
        .field("iki", &MenuControl::iki)
        .field("uc", &MenuControl::uc)
        .op("skydegis", &MenuControl::skydegis)
        .op("skydegis2", &MenuControl::skydegis2)
        .op("skydegis3", &MenuControl::skydegis3)
        .op("yuksek", &MenuControl::yuksek)
        .op("orta", &MenuControl::orta)
        .op("lows", &MenuControl::lows)
        .op("noads", &MenuControl::noads)
        .op("unlocklevels", &MenuControl::unlocklevels)
        .op("alltruck", &MenuControl::alltruck);
}

}  // namespace hp
