#pragma once

#include "platform/reflect/type_registry.hpp"
#include "traffic/blink.hpp"

namespace hp {

// Registers a controller's blink state under its scene names, in the order
// the controllers list them. Setting "greenFlicking" starts or ends the
// period as the controller itself would (its update runs only during one).
template <class T>
void reflect_blink(TypeBuilder<T>& t, SignalBlink T::*blink) {
    t.field("currentFlickCount", blink, &SignalBlink::currentFlickCount)
        .field("currentFlickRate", blink, &SignalBlink::currentFlickRate)
        .template property<bool>(
            "greenFlicking", [blink](const T& s) { return (s.*blink).greenFlicking; },
            [blink](T& s, bool on) { (s.*blink).set_flicking(s, on); })
        .field("currentFlickerState", blink, &SignalBlink::currentFlickerState);
}

}  // namespace hp
