/*
 * Sells recolours of one material against the balance in the save. Each colour handler passes a
 * fixed RGBA value to paint, which checks the balance, charges it and then sets the colour. The
 * check reads the store and not the totalMoney field, so it sees coins gained or spent elsewhere
 * since start.
 */
#include "garage/tekerboya.hpp"

#include "platform/engine/assets.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/counter.hpp"
#include "state/money_text.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

constexpr std::int32_t kWheelPaintPrice = 300;

}  // namespace

void tekerboya::start() {
    totalMoney = save_store(engine()).get_int(totalMoneyKey);
    set_text(totalMoneyText, money_text(totalMoney));
}

void tekerboya::paint(const Color& color) {
    SaveStore& store = save_store(engine());
    // A balance equal to the price is enough: 300 goes on to the charge, while 299 returns with
    // nothing charged or painted.
    if (store.get_int(totalMoneyKey) < kWheelPaintPrice) return;
    add_saturating(store, totalMoneyKey, -kWheelPaintPrice);
    set_text(totalMoneyText, money_text(totalMoney));
    if (teker) teker->color = color;
}

void tekerboya::beyaz() {
    paint({1, 1, 1, 1});
}
void tekerboya::kirmzi() {
    paint({1, 0, 0, 1});
}
void tekerboya::sari() {
    // Channels run from 0 to 1, so this is 235/255 green and 4/255 blue.
    paint({1, 0.92156863f, 0.015686275f, 1});
}
void tekerboya::siyah() {
    paint({0, 0, 0, 1});
}
void tekerboya::mavi() {
    paint({0, 1, 1, 1});
}

void tekerboya::reflect(TypeBuilder<tekerboya>& t) {
    t.field("teker", &tekerboya::teker)
        .field("totalMoney", &tekerboya::totalMoney)
        .field("totalMoneyKey", &tekerboya::totalMoneyKey)
        .field("totalMoneyText", &tekerboya::totalMoneyText)
        .op("beyaz", &tekerboya::beyaz)
        .op("kirmzi", &tekerboya::kirmzi)
        .op("sari", &tekerboya::sari)
        .op("siyah", &tekerboya::siyah)
        .op("mavi", &tekerboya::mavi);
}

}  // namespace hp
