#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class ParkingManager;
class Text;

// The way from the player's truck to the judge's place, until the truck
// stands in it: an arrow and the distance over the view (`indicator`, with
// `caption`, `arrowText` and `distanceText`), and an arrow on the ground
// beside the truck, pointing at the place (`groundArrow`). The place is the
// object of the judge's marker (`ParkRenderer`). While it is hidden (a place
// that shows once a trailer is hitched), the way leads to the trailer (the
// object tagged "Trailer") instead, captioned so. With neither, after the
// win, while the judge is off or gone, or with no truck, nothing is shown.
class GoalPointer : public Behaviour {
  public:
    // Nearer than this the ground arrow would lie under the truck: it hides.
    static constexpr float kNearest = 4.5f;

    Ref<ParkingManager> manager;  // unset: the judge of the level shown
    Ref<GameObject> indicator;
    Ref<Text> caption;  // "Place", or "Trailer" while the way leads to the trailer
    Ref<Text> arrowText;
    Ref<Text> distanceText;
    Ref<GameObject> groundArrow;
    float arrowRadius = 6.5f;  // metres from the truck's middle to the ground arrow

    void late_update() override;

    static void reflect(TypeBuilder<GoalPointer>& t);

  private:
    void show_all(bool on, bool arrow_on);
    Ref<GameObject> truck_;
    Ref<GameObject> trailer_;
};

}  // namespace hp
