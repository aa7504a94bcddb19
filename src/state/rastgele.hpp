#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class Text;

// The start bonus: once per creation of its object it grants 4800 to 4999
// coins, and its label keeps showing the balance as it was before the grant.
class rastgele : public Behaviour {
  public:
    std::int32_t totalMoney = 0;
    std::string totalMoneyKey;
    Ref<Text> totalMoneyText;

    void start() override;
    void update() override;

    void rastgeles();

    static void reflect(TypeBuilder<rastgele>& t);
};

}  // namespace hp
