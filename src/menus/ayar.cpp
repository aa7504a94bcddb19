/*
 * Carries out the choices of the settings panel. The slider only stores a volume, which the next
 * update hands to the players, while the quality and erase methods act as soon as they are called.
 */
#include "menus/ayar.hpp"

#include <algorithm>

#include "menus/quality_choice.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"

namespace hp {

void ayar::update() {
    if (muzik) muzik->set_volume(musicvolume);
    if (muzik2) muzik2->set_volume(musicvolume);
}

void ayar::setvolume(float vol) {
    // A slider value of 1.4 is stored as 1, and -0.2 as 0.
    musicvolume = std::clamp(vol, 0.0f, 1.0f);
}

void ayar::yuksek() {
    choose_quality(engine(), QualityChoice::High);
}
void ayar::med() {
    choose_quality(engine(), QualityChoice::Medium);
}
void ayar::low() {
    choose_quality(engine(), QualityChoice::Low);
}

void ayar::erase_save() {
    save_store(engine()).erase_all();
}

// `erase_save` is registered as "delete", a reserved word that C++ cannot use as a method name.
void ayar::reflect(TypeBuilder<ayar>& t) {
    t.field("muzik", &ayar::muzik)
        .field("muzik2", &ayar::muzik2)
        .field("musicvolume", &ayar::musicvolume)
        .op("setvolume", &ayar::setvolume)
        .op("yuksek", &ayar::yuksek)
        .op("med", &ayar::med)
        .op("low", &ayar::low)
        .op("delete", &ayar::erase_save);
}

}  // namespace hp
