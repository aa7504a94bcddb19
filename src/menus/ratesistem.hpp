#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The rating panel: shown at set-up until the player has pressed its rating
// control once ("rate" = 1).
class ratesistem : public Behaviour {
  public:
    Ref<GameObject> ratepanel;

    void start() override;
    // Saves "rate" = 1 and flushes at once. The panel stays as it is; it is
    // hidden from the next set-up on.
    void ratekaydet();

    static void reflect(TypeBuilder<ratesistem>& t);
};

}  // namespace hp
