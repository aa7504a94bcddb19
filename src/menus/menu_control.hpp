#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/assets.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// What the two menu controls (`kontrol`, `kontrolilk`) share: three skies, the
// graphics quality, an advertisement switch saved under the control's own key
// and checked at set-up, and the level and truck unlocks. The switches of the
// two controls are independent of each other.
class MenuControl : public Behaviour {
  public:
    Ref<GameObject> reklamlar;
    std::shared_ptr<Material> bir;
    std::shared_ptr<Material> iki;
    std::shared_ptr<Material> uc;

    // The advertisement switch: saved off, the groups are hidden; otherwise
    // `reklamlar` is shown.
    void start() override;

    void skydegis();
    void skydegis2();
    void skydegis3();
    void yuksek();
    void orta();
    void lows();
    // Saves the switch off and flushes at once. Nothing is hidden now: the
    // groups go from the next set-up of the control on.
    void noads();
    void unlocklevels();
    void alltruck();

    static void reflect(TypeBuilder<MenuControl>& t);

  protected:
    // The key this control's switch is saved under.
    virtual std::string_view ad_key() const = 0;
    // Hides every advertisement group of the control.
    virtual void hide_ads();

  private:
    void set_sky(const std::shared_ptr<Material>& sky);
};

}  // namespace hp
