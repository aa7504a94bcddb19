#include "traffic/view_car_semaphore.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void ViewCarSemaphore::awake() {
    TLGraphicsControl::awake();
}

void ViewCarSemaphore::ChangeGreen(bool greenState) {
    TLGraphicsControl::ChangeGreen(greenState);
    OnCarGreenChanged(greenState);
}

void ViewCarSemaphore::ChangeYellow(bool) {}

void ViewCarSemaphore::ChangeArrow(bool arrowState) {
    OnArrowChanged(arrowState);
}

void ViewCarSemaphore::ChangeArrowEmission(bool) {}

void ViewCarSemaphore::reflect(TypeBuilder<ViewCarSemaphore>& t) {
    t.op("ChangeYellow", &ViewCarSemaphore::ChangeYellow)
        .op("ChangeArrow", &ViewCarSemaphore::ChangeArrow)
        .op("ChangeArrowEmission", &ViewCarSemaphore::ChangeArrowEmission);
    t.property<int>(
        "OnCarGreenChanged",
        [](const ViewCarSemaphore& h) { return static_cast<int>(h.OnCarGreenChanged.size()); },
        nullptr);
    t.property<int>(
        "OnArrowChanged",
        [](const ViewCarSemaphore& h) { return static_cast<int>(h.OnArrowChanged.size()); },
        nullptr);
}

}  // namespace hp
