/*
 * Shows the time passed since start, computed each frame from the clock rather than summed from
 * frame times, so rounding does not build up.
 */
#include "level/timer.hpp"

#include <cmath>
#include <cstdio>

#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

// Whole part of a non-negative float as an int32, without overflow.
std::int32_t whole(double v) {
    // Written as a negated test so that NaN gives 0 as well.
    if (!(v > 0)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    return static_cast<std::int32_t>(std::floor(v));
}

}  // namespace

void Timer::start() {
    // The field named time hides the base method, so the call has to be qualified.
    starttime = static_cast<float>(Behaviour::time());
}

void Timer::update() {
    timecount = static_cast<float>(Behaviour::time() - starttime);
    // For example, 75.25 seconds give 1 minute, 15 seconds and fraction 25, shown as "01 : 15 :
    // 25".
    const double t = timecount;
    minutes = whole(t / 60);
    seconds = whole(std::fmod(t, 60));
    fraction = whole(std::fmod(t * 100, 100));
    // Three int32 values of up to 10 digits, two separators and the terminator need 37 characters.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d : %02d : %02d", minutes, seconds, fraction);
    set_text(timerLabel, buf);
}

void Timer::reflect(TypeBuilder<Timer>& t) {
    t.field("timerLabel", &Timer::timerLabel)
        .field("timecount", &Timer::timecount)
        .field("time", &Timer::time)
        .field("starttime", &Timer::starttime)
        .field("fraction", &Timer::fraction)
        .field("minutes", &Timer::minutes)
        .field("seconds", &Timer::seconds);
}

}  // namespace hp
