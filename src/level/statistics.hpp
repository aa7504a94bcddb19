#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Slider;
class Text;

// The statistics screen: wins, failures, unlocks, collisions, coins and the
// experience bar.
class Statistics : public Behaviour {
  public:
    Ref<Text> TotalPassed, TotalFailed, PassedLevels, TotalCollisions, TotalScores, levelXpTXT;
    Ref<Slider> levelXP;

    void start() override;

    void LoadState();

    static void reflect(TypeBuilder<Statistics>& t);
};

}  // namespace hp
