#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;
class Button;
class Text;
class T_Money;

// The daily gift button: a press pays 500 coins through the wallet, stores
// the device time ("lastGiftGive", ticks as decimal text) and disables the
// button; the label counts down the rest of `msToWait` and reads "Ready!"
// when the button is enabled again. The difference of two tick counts is
// taken in unsigned 64-bit arithmetic, so a clock set back makes it ready.
class DailyRewardads : public Behaviour {
  public:
    float msToWait = 30000;
    std::uint64_t lastGiftGive = 0;
    Ref<Button> button;
    Ref<Text> GiftTimer;
    Ref<AudioSource> ses;
    Ref<T_Money> parasistemi;

    void start() override;
    void update() override;

    void GiftClick();

    // "MM m SS s " for the time left, hours dropped.
    static std::string countdown_text(float remaining_seconds);

    // Seconds left of the wait since the last gift (0 or less: ready).
    float remaining_seconds() const;
    static void reflect(TypeBuilder<DailyRewardads>& t);

  private:
    bool isGiftReady();
    bool button_interactable() const;
    void set_interactable(bool value);
};

}  // namespace hp
