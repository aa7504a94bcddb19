/*
 * Blinks a set of lamps from the play position of a sound, worked out anew each frame.
 */
#include "level/signal_lamps.hpp"

#include <cmath>

#include "platform/engine/audio.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

bool SignalLamps::lit() const {
    // The negated test also turns away a NaN period, before it reaches fmod.
    if (!ses || !ses->is_playing() || !(period > 0)) return false;
    // With period 0.8, play time 1.7 leaves 0.1 (shown), 2.1 leaves 0.5 (hidden).
    return std::fmod(ses->play_time(), static_cast<double>(period)) < period / 2.0;
}

void SignalLamps::update() {
    const bool on = lit();
    for (const Ref<GameObject>& lamp : lamps)
        if (lamp && lamp->active_self() != on) show(lamp, on);
}

void SignalLamps::reflect(TypeBuilder<SignalLamps>& t) {
    t.field("ses", &SignalLamps::ses)
        .field("lamps", &SignalLamps::lamps)
        .field("period", &SignalLamps::period);
}

}  // namespace hp
