#include "traffic/view_people_semaphore.hpp"

#include "platform/reflect/type_registry.hpp"

namespace hp {

void ViewPeopleSemaphore::ChangeGreen(bool greenState) {
    TLGraphicsControl::ChangeGreen(greenState);
    OnPeopleGreenChanged(greenState);
}

void ViewPeopleSemaphore::reflect(TypeBuilder<ViewPeopleSemaphore>& t) {
    // Events are not data: scripts read their number of listeners.
    t.property<int>(
        "OnPeopleGreenChanged",
        [](const ViewPeopleSemaphore& h) {
            return static_cast<int>(h.OnPeopleGreenChanged.size());
        },
        nullptr);
}

}  // namespace hp
