#pragma once

#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class ParkingManager;
class ReklamInterstitial;

// The interstitial between levels: once the level's judge has counted a win,
// every `every`-th win of the player (by "TotalPassed", which the judge has
// just raised) asks `interstitial` to show (`ReklamAc(true)`), over the win
// panel, before the player goes on. Nothing when the player has turned the
// advertisements off in the settings ("ads" on), nor when `every` is below 1.
// It asks once per attempt.
class WinInterstitial : public Behaviour {
  public:
    Ref<ParkingManager> manager;
    Ref<ReklamInterstitial> interstitial;
    std::int32_t every = 3;

    void update() override;

    static void reflect(TypeBuilder<WinInterstitial>& t);

  private:
    bool asked_ = false;
};

}  // namespace hp
