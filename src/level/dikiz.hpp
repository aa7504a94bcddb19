#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The rear-view mirror switch. 4 seconds of game time after it starts (and
// after each `guncelle`) it takes the object tagged "dikiz" as the mirror,
// unless one is set already; `ac` and `kapat` show and hide it.
class dikiz : public Behaviour {
  public:
    static constexpr double kSearchDelay = 4;

    Ref<GameObject> respawns;

    void start() override;

    void ac();
    void kapat();
    void guncelle();

    static void reflect(TypeBuilder<dikiz>& t);

  private:
    Sequence Search();
};

}  // namespace hp
