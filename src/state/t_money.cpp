/*
 * Changes the stored balance in two ways. SetMoney() adds to the cached amount, repaints the label
 * and writes the cache out under totalMoneyKey. The named grants and charges work on the store
 * directly, under keys::kCoins, and leave cache and label alone. update() reloads the cache from
 * the store each frame, which is how those direct changes reach the label.
 */
#include "state/t_money.hpp"

#include "platform/engine/audio.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/statics.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/counter.hpp"
#include "state/debug_keys.hpp"
#include "state/keys.hpp"
#include "state/money_text.hpp"
#include "state/scene_ops.hpp"

namespace hp {

Ref<T_Money> T_Money::instance;

namespace {

const StaticReset reset_instance{[] { T_Money::instance = nullptr; }};

constexpr std::int32_t kDailyGift = 500;
constexpr std::int32_t kRepaint = 50;
constexpr std::int32_t kPenalty = 150;
constexpr std::int32_t kToll = 150;
constexpr std::int32_t kFifty = 50000;
constexpr std::int32_t kHundredFifty = 150000;
constexpr std::int32_t kRandomMin = 1000;
constexpr std::int32_t kRandomEnd = 2000;  // exclusive
constexpr std::int32_t kDebugGrant = 1000000;

}  // namespace

void T_Money::start() {
    audioSource = game_object().get_component<AudioSource>();
    totalMoney = save_store(engine()).get_int(totalMoneyKey);
    UpdateDisplay();
    // Published last, so code that reaches the wallet through instance finds the balance already
    // loaded.
    instance = this;
}

void T_Money::update() {
    SaveStore& store = save_store(engine());
    // Picks up what grants, charges and other writers have stored since the last frame.
    totalMoney = store.get_int(totalMoneyKey);
    if (debug_keys_enabled(engine())) {
        Input& input = engine().service<Input>();
        // Both debug keys act after the balance was read, so the label shows their effect one
        // frame later.
        if (input.get_key_down(Key::H)) store.erase_all();
        if (input.get_key_down(Key::E)) grant(kDebugGrant);
    }
    UpdateDisplay();
}

std::int32_t T_Money::GetMoney() {
    return totalMoney;
}

void T_Money::SetMoney(std::int32_t value) {
    // The argument is a difference, not a new balance: with 1000 cached, SetMoney(-300) caches and
    // stores 700.
    totalMoney = saturating_add(totalMoney, value);
    UpdateDisplay();
    save_store(engine()).set_int(totalMoneyKey, totalMoney);
}

void T_Money::ChangeMoney(std::int32_t value) {
    SetMoney(value);
}

void T_Money::UpdateDisplay() {
    set_text(totalMoneyText, money_text(totalMoney));
}

void T_Money::PlayAudio(std::int32_t id) {
    // Without an AudioSource on the object, no sound is requested.
    if (audioSource) audioSource->PlayOneShot(id == 0 ? buyClip : errorClip, 1.0f);
}

void T_Money::grant(std::int64_t amount) {
    add_saturating(save_store(engine()), keys::kCoins, amount);
}

void T_Money::charge_if_covered(std::int32_t amount) {
    SaveStore& store = save_store(engine());
    // Charges all or nothing: 149 coins against a charge of 150 stay 149, while 150 coins become
    // 0.
    if (store.get_int(keys::kCoins) >= amount) add_saturating(store, keys::kCoins, -amount);
}

void T_Money::bir() {
    grant(kDailyGift);
}
void T_Money::boya() {
    charge_if_covered(kRepaint);
}
void T_Money::kazass() {
    charge_if_covered(kPenalty);
}
void T_Money::hgspara() {
    charge_if_covered(kToll);
}
void T_Money::gunluk() {
    grant(kDailyGift);
}
void T_Money::rastgele() {
    grant(random().Range(kRandomMin, kRandomEnd));
}
void T_Money::elli() {
    grant(kFifty);
}
void T_Money::yuzelli() {
    grant(kHundredFifty);
}

void T_Money::reflect(TypeBuilder<T_Money>& t) {
    // GetMoney is bound through a lambda that drops its result, so the reflected operation hands
    // no balance back.
    t.field("totalMoney", &T_Money::totalMoney)
        .field("totalMoneyKey", &T_Money::totalMoneyKey)
        .field("totalMoneyText", &T_Money::totalMoneyText)
        .field("showOfferWindow", &T_Money::showOfferWindow)
        .field("audioSource", &T_Money::audioSource)
        .field("buyClip", &T_Money::buyClip)
        .field("errorClip", &T_Money::errorClip)
        .op("GetMoney", 0, [](T_Money& m, std::span<const Value>) { m.GetMoney(); })
        .op("SetMoney", &T_Money::SetMoney)
        .op("ChangeMoney", &T_Money::ChangeMoney)
        .op("UpdateDisplay", &T_Money::UpdateDisplay)
        .op("PlayAudio", &T_Money::PlayAudio)
        .op("bir", &T_Money::bir)
        .op("boya", &T_Money::boya)
        .op("kazass", &T_Money::kazass)
        .op("hgspara", &T_Money::hgspara)
        .op("gunluk", &T_Money::gunluk)
        .op("rastgele", &T_Money::rastgele)
        .op("elli", &T_Money::elli)
        .op("yuzelli", &T_Money::yuzelli);
}

}  // namespace hp
