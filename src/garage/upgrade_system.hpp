#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;
class T_Money;
class Text;

// The garage's upgrade menu for the chosen truck: engine, speed and brake,
// levels 0 to 10 ("Engine" + n and so on), one step at a time. A step needs
// strictly more coins than its price.
class UpgradeSystem : public Behaviour {
  public:
    std::int32_t tEngine = 0;
    std::int32_t tSpeed = 0;
    std::int32_t tBrake = 0;
    std::int32_t maxUpgradeLevel = 10;
    Ref<Text> EngineTXT;
    Ref<Text> SpeedTXT;
    Ref<Text> BrakeTXT;
    // Entry k: the price of the step from level k to k + 1.
    std::vector<std::int32_t> enginePrice;
    std::vector<std::int32_t> speedPrice;
    std::vector<std::int32_t> brakePrice;
    Ref<Text> enginePriceText;
    Ref<Text> speedPriceText;
    Ref<Text> brakePriceText;
    Ref<AudioSource> boxSound;
    Ref<GameObject> Shop;
    Ref<T_Money> tMoney;
    Ref<GameObject> upgradeMenu;
    Ref<GameObject> controlls;

    void start() override;

    void EngineUpgrade();
    void SpeedUpgrade();
    void BrakeUpgrade();
    // Opens or closes the menu for the truck the selector shows, when owned.
    void OpenUpgrade();
    void ToggleUpgradeMenu(Ref<GameObject> target);
    void LoadUpgrade();

    static void reflect(TypeBuilder<UpgradeSystem>& t);

  private:
    // One upgrade track's menu state and its key.
    struct Track {
        const char* name;
        std::int32_t& level;
        Ref<Text>& levelText;
        std::vector<std::int32_t>& price;
        Ref<Text>& priceText;
        std::string key;
    };
    Track engine_track();
    Track speed_track();
    Track brake_track();
    void load(const Track& track);
    void upgrade(const Track& track);
    void show_price(const Track& track);
};

}  // namespace hp
