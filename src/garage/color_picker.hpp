#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class AudioSource;
class Material;
class T_Money;

// Body paint of the chosen truck ("TruckColor" + "TruckID"): a paid repaint
// for 50 coins, and a free one for the colour controls a rewarded video opens.
class ColorPicker : public Behaviour {
  public:
    std::shared_ptr<Material> renk;
    std::shared_ptr<Material> mini;
    // Painted by the paid repaint only.
    std::shared_ptr<Material> yeni;
    std::shared_ptr<Material> son;
    Ref<T_Money> paralar;
    std::vector<Color> Colors;
    // The balance when the picker started; nothing reads it.
    std::int32_t totalMoney = 0;
    // Must be "Coins"; set in the scene.
    std::string totalMoneyKey;
    Ref<AudioSource> cahs;

    void start() override;

    void SetColor(std::int32_t id);
    void SetColorads(std::int32_t id);

    static void reflect(TypeBuilder<ColorPicker>& t);

  private:
    // Stores, plays and paints `id` on the truck's body; false (logged) for
    // an index outside the palette, which changes nothing.
    bool paint(std::int32_t id, bool with_yeni, const char* what);
};

// Restores a truck model's stored body colour ("TruckColor" + `CarID`) on one
// paint material when the model loads. Palette entries 0 to 7 are restorable.
class ColorLoader : public Behaviour {
  public:
    std::vector<Color> Colors;
    std::shared_ptr<Material> mat;
    // The decimal truck index, set in the truck model.
    std::string CarID;

    void start() override;

    static void reflect(TypeBuilder<ColorLoader>& t);
};

}  // namespace hp
