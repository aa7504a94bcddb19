/*
 * Writes a chosen palette colour to the save store and to shared materials, and reads it back when
 * a truck model starts. Both repaint methods go through paint, which checks the index before it
 * changes anything; the paid one adds a balance check before and a charge after. The loader finds
 * the colour again through the same family of store keys, built from the truck's index.
 */
#include "garage/color_picker.hpp"

#include <string>

#include "garage/garage_lookup.hpp"
#include "platform/engine/assets.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/t_money.hpp"

namespace hp {

namespace {

// This is only the balance needed to go ahead; the deduction itself is left to the wallet's
// boya().
constexpr std::int32_t kRepaintPrice = 50;
constexpr int kRestorableColours = 8;

// The colour is set on the shared material itself, so every holder of that material sees it. An
// unset material is skipped.
void paint_material(const std::shared_ptr<Material>& material, const Color& color) {
    if (material) material->color = color;
}

}  // namespace

void ColorPicker::start() {
    totalMoney = save_store(engine()).get_int(totalMoneyKey);
}

bool ColorPicker::paint(std::int32_t id, bool with_yeni, const char* what) {
    if (!in_list(id, Colors.size())) {
        log().write(std::string("ColorPicker.") + what + ": colour " + std::to_string(id) +
                    " is outside the palette (" + std::to_string(Colors.size()) +
                    " colours); nothing painted");
        return false;
    }
    SaveStore& store = save_store(engine());
    // The key comes from the truck chosen at this moment, so each truck keeps its own colour.
    store.set_int(keys::truck_color(store.get_int(keys::kTruckID)), id);
    if (cahs) cahs->Play();
    const Color& color = Colors[static_cast<std::size_t>(id)];
    paint_material(renk, color);
    paint_material(mini, color);
    paint_material(son, color);
    if (with_yeni) paint_material(yeni, color);
    return true;
}

void ColorPicker::SetColor(std::int32_t id) {
    // Reads the balance afresh, since totalMoney dates from start and may be out of date.
    if (save_store(engine()).get_int(totalMoneyKey) < kRepaintPrice) return;
    if (!paralar) look_up_wallet(paralar, *this, "ColorPicker");
    // Without a wallet to charge, a paid repaint would be free.
    if (!paralar) return;
    // The charge follows a successful paint, so an index outside the palette costs nothing.
    if (paint(id, true, "SetColor")) paralar->boya();
}

void ColorPicker::SetColorads(std::int32_t id) {
    paint(id, false, "SetColorads");
}

void ColorPicker::reflect(TypeBuilder<ColorPicker>& t) {
    t.field("renk", &ColorPicker::renk)
        .field("mini", &ColorPicker::mini)
        .field("yeni", &ColorPicker::yeni)
        .field("son", &ColorPicker::son)
        .field("paralar", &ColorPicker::paralar)
        .field("Colors", &ColorPicker::Colors)
        .field("totalMoney", &ColorPicker::totalMoney)
        .field("totalMoneyKey", &ColorPicker::totalMoneyKey)
        .field("cahs", &ColorPicker::cahs)
        .op("SetColor", &ColorPicker::SetColor)
        .op("SetColorads", &ColorPicker::SetColorads);
}

void ColorLoader::start() {
    const int stored = save_store(engine()).get_int(keys::truck_color(CarID));
    // Values outside 0 to 7 leave the material as it is without a log entry; a value within them
    // but beyond this model's palette is logged.
    if (stored < 0 || stored >= kRestorableColours) return;
    if (!in_list(stored, Colors.size())) {
        log().write("ColorLoader on " + game_object().path() + ": colour " +
                    std::to_string(stored) + " is outside its palette (" +
                    std::to_string(Colors.size()) + " colours)");
        return;
    }
    paint_material(mat, Colors[static_cast<std::size_t>(stored)]);
}

void ColorLoader::reflect(TypeBuilder<ColorLoader>& t) {
    t.field("Colors", &ColorLoader::Colors)
        .field("mat", &ColorLoader::mat)
        .field("CarID", &ColorLoader::CarID);
}

}  // namespace hp
