#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class ParkingManager;
class TimeDown;
class Timer;

// Ends a time trial with the attempt: a level timed by the standalone
// countdown (`countdown`, switched on when the level starts) and a stopwatch
// (`stopwatch`). Neither has a stop of its own, and a countdown left running
// behind a win would still call the judge's time-out when it ran out. So once
// the judge has counted a win, is gone (a collision failure) or stands
// switched off (its time-out), both are switched off and keep the texts they
// show: the stopwatch reads the time of the attempt.
class TimeTrial : public Behaviour {
  public:
    Ref<ParkingManager> manager;
    Ref<TimeDown> countdown;
    Ref<Timer> stopwatch;

    void start() override;
    void update() override;

    // Whether the countdown timed this attempt (it was on at the start).
    bool timed() const { return timed_; }
    // The countdown's time left, in seconds (its minutes count 60 each).
    double seconds_left() const;

    static void reflect(TypeBuilder<TimeTrial>& t);

  private:
    bool timed_ = false;
    bool over_ = false;
};

}  // namespace hp
