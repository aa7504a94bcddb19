#pragma once

#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Text;

// A count-up stopwatch label: "MM : SS : hh" since the label started.
class Timer : public Behaviour {
  public:
    Ref<Text> timerLabel;

  private:
    float timecount = 0;
    float time = 0;  // not used
    float starttime = 0;
    std::int32_t fraction = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;

  public:
    void start() override;
    void update() override;

    static void reflect(TypeBuilder<Timer>& t);
};

}  // namespace hp
