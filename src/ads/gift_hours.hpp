#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class DailyRewardads;
class Text;

// The whole hours of a daily gift's wait, which its countdown leaves out: a
// label beside the countdown reads "23 h" while the gift waits, and nothing
// once it is ready.
class GiftHours : public Behaviour {
  public:
    Ref<DailyRewardads> gift;
    Ref<Text> hoursText;

    void update() override;

    // "H h" for the time left (seconds); empty when nothing is left.
    static std::string hours_text(float remaining_seconds);

    static void reflect(TypeBuilder<GiftHours>& t);
};

}  // namespace hp
