#pragma once

#include <memory>

#include "platform/engine/behaviour.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class InterstitialAd;

// Keeps one interstitial loading or loaded from its start on; each closed one
// is destroyed and replaced by a fresh load. `ReklamAc(true)` polls, once a
// frame, until the current interstitial has loaded, and shows it.
class ReklamInterstitial : public Behaviour {
  public:
    std::shared_ptr<InterstitialAd> reklamObjesi;

    void start() override;

    void YeniReklamAl();
    void ReklamAc(bool goster);

    static void reflect(TypeBuilder<ReklamInterstitial>& t);

  private:
    Sequence ReklamiGoster();
};

}  // namespace hp
