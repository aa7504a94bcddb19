#pragma once

#include <cstdint>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;

// The carousel of five truck information panels. Next stores the panel
// reached ("TruckBilgi"); previous does not, so a restart shows the panel
// last reached with next.
class aracsec : public Behaviour {
  public:
    Ref<GameObject> bir;
    Ref<GameObject> iki;
    Ref<GameObject> uc;
    Ref<GameObject> dort;
    Ref<GameObject> bes;
    std::int32_t sayi = 0;

    void start() override;

    void aracdegisileri();
    void aracdegisgeri();

    static void reflect(TypeBuilder<aracsec>& t);

  private:
    static constexpr int kLastPanel = 4;
    Ref<GameObject>& panel(int index);
    // Shows panel `sayi` and hides the other four.
    void show_only_current();
};

}  // namespace hp
