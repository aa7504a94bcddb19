/*
 * Lets a control switch the signal sound through the reflected op CurrentScene, which does nothing
 * while no sound source is set.
 */
#include "level/sinyal.hpp"

#include "platform/engine/audio.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void sinyal::CurrentScene(std::int32_t buttonnumber) {
    if (!ses) return;
    if (buttonnumber == 1)
        ses->Play();
    else
        ses->Stop();
}

void sinyal::reflect(TypeBuilder<sinyal>& t) {
    t.field("ses", &sinyal::ses).op("CurrentScene", &sinyal::CurrentScene);
}

}  // namespace hp
