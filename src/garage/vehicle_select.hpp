#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"
#include "platform/reflect/prefab.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class T_Money;
class Text;

// The garage's truck selector: shows one truck of the catalog at `point`,
// browses without wrapping around, buys trucks and chooses an owned one for
// play. The shown truck is found by its tag "Player" when it is replaced.
class VehicleSelect : public Behaviour {
  public:
    std::vector<PrefabRef> vehicles;
    Ref<Transform> point;
    std::vector<std::int32_t> Values;
    Ref<GameObject> Lock;
    Ref<GameObject> Shop;
    Ref<GameObject> Buy;
    std::int32_t ID = 0;
    Ref<Text> vehiclePriceText;
    Ref<GameObject> Loading;
    Ref<T_Money> tMoney;
    Ref<GameObject> modsec;
    Ref<GameObject> mainMenu;
    Ref<GameObject> customizeMenu;
    Ref<GameObject> selectButtons;

    void start() override;

    void NextCar();
    void PrevCar();
    // Chooses the shown truck for play when it is owned.
    void SelectCar();
    // A balance equal to the price covers it.
    void BuyCar();
    void buyFromShop();
    void hoems();
    void OpenCustomizeMenu();
    void GoToCustomize(Ref<GameObject> target);

    static void reflect(TypeBuilder<VehicleSelect>& t);

  private:
    // "TruckID" as an index of the catalog (the nearest one when outside).
    int read_truck_id();
    void browse(int step);
    void create_shown();
    void show_lock();
    void show_price();
    bool shown_owned() const;
};

}  // namespace hp
