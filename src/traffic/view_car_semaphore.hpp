#pragma once

#include <memory>

#include "platform/engine/event.hpp"
#include "traffic/tl_graphics_control.hpp"

namespace hp {

// A car signal head: red, yellow and green lamps and a turn arrow. Announces
// every switch of its green lamp and of its arrow. Laid out as the base: the
// materials, the glow images and the events before the renderers.
class ViewCarSemaphore : public TLGraphicsControl {
  protected:
    std::shared_ptr<Material> yellowMat;
    std::shared_ptr<Material> arrowMat;

  public:
    // Settings: glow images and renderers of the yellow lamp and the arrow.
    std::shared_ptr<Texture> yellowG;
    std::shared_ptr<Texture> arrowG;

    Event<bool> OnCarGreenChanged;
    Event<bool> OnArrowChanged;

    Ref<MeshRenderer> mshY;
    Ref<MeshRenderer> mshA;

    void awake() override;
    // Switches the green lamp, then raises OnCarGreenChanged(greenState).
    void ChangeGreen(bool greenState) override;
    void ChangeYellow(bool yellowState);
    // Switches the arrow, then raises OnArrowChanged(arrowState).
    void ChangeArrow(bool arrowState);
    // The arrow's glow alone, for blinking; announces nothing.
    void ChangeArrowEmission(bool state);

    static void reflect(TypeBuilder<ViewCarSemaphore>& t);
};

}  // namespace hp
