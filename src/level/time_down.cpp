/*
 * Counts minutes and seconds down by the frame time through step_countdown and updates the label
 * according to the step it reports. At zero it tells the judge on the same object and switches
 * itself off.
 */
#include "level/time_down.hpp"

#include "level/clock_text.hpp"
#include "level/parking_manager.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void TimeDown::update() {
    switch (step_countdown(minutes, seconds, delta_time())) {
        case CountdownStep::Ticked:
            set_text(_text,
                     shortest_decimal(minutes) + ":" + std::to_string(whole_seconds(seconds)));
            break;
        case CountdownStep::MinuteDown:
            // The label keeps its old text in this frame; a later step writes the new time.
            break;
        case CountdownStep::Ended:
            set_text(_text, "0:00");
            break;
    }
    // The end is judged by the two numbers themselves, not by the step just reported.
    if (minutes <= 0 && seconds <= 0) {
        if (auto* judge = game_object().get_component<ParkingManager>()) judge->TimeFailed();
        // Stops further updates, even when no judge was found to tell.
        set_enabled(false);
    }
}

void TimeDown::reflect(TypeBuilder<TimeDown>& t) {
    t.field("_text", &TimeDown::_text)
        .field("seconds", &TimeDown::seconds)
        .field("minutes", &TimeDown::minutes);
}

}  // namespace hp
