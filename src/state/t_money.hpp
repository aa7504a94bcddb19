#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
struct AudioClip;
struct Sprite;
class AudioSource;
class Text;

// The coin wallet of a scene: a cached copy of the stored balance, shown on a
// label and refreshed from the store every frame, with the game's grant and
// charge operations. The stored integer is the truth.
class T_Money : public Behaviour {
  public:
    std::int32_t totalMoney = 0;
    // Must be "Coins" in every scene; no default in code.
    std::string totalMoneyKey;
    Ref<Text> totalMoneyText;
    // Shown by the parts shop when the balance is too low; never touched here.
    Ref<GameObject> showOfferWindow;
    Ref<AudioSource> audioSource;
    std::shared_ptr<AudioClip> buyClip;
    std::shared_ptr<AudioClip> errorClip;
    // The wallet that started most recently.
    static Ref<T_Money> instance;

    void start() override;
    void update() override;

    std::int32_t GetMoney();
    // Adds `value` (negative to spend) to the cached balance and stores it.
    void SetMoney(std::int32_t value);
    void ChangeMoney(std::int32_t value);
    void UpdateDisplay();
    // buyClip for 0, errorClip for anything else.
    void PlayAudio(std::int32_t id);

    // One read-modify-write each of the stored balance; the cache and label
    // follow at the next frame.
    void bir();
    void boya();
    void kazass();
    void hgspara();
    void gunluk();
    void rastgele();
    void elli();
    void yuzelli();

    static void reflect(TypeBuilder<T_Money>& t);

  private:
    void grant(std::int64_t amount);
    void charge_if_covered(std::int32_t amount);
};

}  // namespace hp
