/*
 * Adds a yellow lamp and a turn arrow to the base head and tells listeners when the green or the
 * arrow is switched, while yellow and glow-only changes stay silent.
 */
#include "traffic/view_car_semaphore.hpp"

#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"
#include "traffic/lamp.hpp"

namespace hp {

void ViewCarSemaphore::awake() {
    // The base step caches the green and red materials; without it ChangeGreen would have none to
    // switch.
    TLGraphicsControl::awake();
    yellowMat = lamp::glowing_material(mshY);
    arrowMat = lamp::glowing_material(mshA);
}

void ViewCarSemaphore::ChangeGreen(bool greenState) {
    TLGraphicsControl::ChangeGreen(greenState);
    // Raised on each call, even one that repeats the current state.
    OnCarGreenChanged(greenState);
}

void ViewCarSemaphore::ChangeYellow(bool yellowState) {
    lamp::set(yellowMat.get(), yellowG, yellowState);
}

void ViewCarSemaphore::ChangeArrow(bool arrowState) {
    lamp::set(arrowMat.get(), arrowG, arrowState);
    OnArrowChanged(arrowState);
}

void ViewCarSemaphore::ChangeArrowEmission(bool state) {
    // Bypasses ChangeArrow, so during a blink listeners keep the last announced arrow state.
    lamp::set_glow(arrowMat.get(), state);
}

void ViewCarSemaphore::reflect(TypeBuilder<ViewCarSemaphore>& t) {
    // The green and red members are registered by TLGraphicsControl, so only this class's own
    // appear here.
    t.field("yellowMat", &ViewCarSemaphore::yellowMat)
        .field("arrowMat", &ViewCarSemaphore::arrowMat)
        .field("yellowG", &ViewCarSemaphore::yellowG)
        .field("arrowG", &ViewCarSemaphore::arrowG)
        .field("mshY", &ViewCarSemaphore::mshY)
        .field("mshA", &ViewCarSemaphore::mshA);
    // Events are not data: scripts read their number of listeners.
    t.property<int>(
        "OnCarGreenChanged",
        [](const ViewCarSemaphore& h) { return static_cast<int>(h.OnCarGreenChanged.size()); },
        nullptr);
    t.property<int>(
        "OnArrowChanged",
        [](const ViewCarSemaphore& h) { return static_cast<int>(h.OnArrowChanged.size()); },
        nullptr);
    t.op("ChangeYellow", &ViewCarSemaphore::ChangeYellow)
        .op("ChangeArrow", &ViewCarSemaphore::ChangeArrow)
        .op("ChangeArrowEmission", &ViewCarSemaphore::ChangeArrowEmission);
}

}  // namespace hp
