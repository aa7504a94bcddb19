#include "level/time_down.hpp"

#include "level/clock_text.hpp"
#include "level/parking_manager.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void TimeDown::update() {
    if (seconds > 0) {
        seconds -= delta_time();
        set_text(_text, shortest_decimal(minutes) + ":" + std::to_string(whole_seconds(seconds)));
    } else {
        seconds = 59;
        if (minutes >= 1) {
            minutes -= 1;
        } else {
            seconds = 0;
            minutes = 0;
            set_text(_text, "0:00");
        }
    }
    if (minutes <= 0 && seconds <= 0) {
        if (auto* judge = game_object().get_component<ParkingManager>()) judge->TimeFailed();
        set_enabled(false);
    }
}

void TimeDown::reflect(TypeBuilder<TimeDown>& t) {
    t.field("_text", &TimeDown::_text)
        .field("seconds", &TimeDown::seconds)
        .field("minutes", &TimeDown::minutes);
}

}  // namespace hp
