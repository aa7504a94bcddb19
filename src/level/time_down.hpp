#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Text;

// A standalone level countdown on the judge's object, "M:S" without leading
// zeros. When it runs out it reports the time-out to the judge once.
class TimeDown : public Behaviour {
  public:
    Ref<Text> _text;
    float seconds = 59;
    float minutes = 0;

    void update() override;

    static void reflect(TypeBuilder<TimeDown>& t);
};

}  // namespace hp
