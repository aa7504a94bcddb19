#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Material;
class Text;

// Wheel paint: five fixed colours at 300 coins each, on the wheel material
// until the game quits (the colour is not saved). Its label keeps the balance
// read when the panel started; the scene's wallet label shows the charge.
class tekerboya : public Behaviour {
  public:
    std::shared_ptr<Material> teker;
    std::int32_t totalMoney = 0;
    // Must be "Coins"; set in the scene.
    std::string totalMoneyKey;
    Ref<Text> totalMoneyText;

    void start() override;

    void beyaz();
    void kirmzi();
    void sari();
    void siyah();
    void mavi();

    static void reflect(TypeBuilder<tekerboya>& t);

  private:
    void paint(const Color& color);
};

}  // namespace hp
