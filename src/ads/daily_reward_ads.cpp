/*
 * Runs a gift button on a wait measured by the device clock, so the wait also counts while the
 * game is closed. The button's interactable flag is the state: while it is on, update does
 * nothing; a press records the time and turns it off, and update then rewrites the label until the
 * wait has passed and turns it on again. Start restores the recorded time from the save store, so
 * a wait carries over between sessions.
 */
#include "ads/daily_reward_ads.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/engine/audio.hpp"
#include "platform/engine/clock.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"
#include "state/t_money.hpp"

namespace hp {

namespace {

constexpr std::string_view kReady = "Ready!";
// The longest wait between gifts content may set: a year, in milliseconds.
constexpr double kLongestGiftPeriodMs = 366.0 * 24 * 3600 * 1000;

// Digits only (no sign, no separators), the whole text, within 64 bits.
std::optional<std::uint64_t> parse_ticks(std::string_view text) {
    std::uint64_t v = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') return {};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // Both checks are needed: from_chars stops quietly at the first non-digit, so "12x" would
    // otherwise read as 12.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return {};
    return v;
}

// At least two digits, rounded half away from zero (the "00" number format).
std::string two_digits(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(std::round(value)));
    return buf;
}

}  // namespace

// With msToWait 30000 and 12000 ms elapsed this gives 18 seconds; past the wait it goes negative,
// which callers take as ready.
float DailyRewardads::remaining_seconds() const {
    const std::uint64_t now = engine().clock().now_ticks();
    const std::uint64_t elapsed_ms = (now - lastGiftGive) / DeviceClock::kTicksPerMillisecond;
    return (msToWait - static_cast<float>(elapsed_ms)) / 1000.0f;
}

// Not a pure query: when the wait is over it also writes the ready text to the label.
bool DailyRewardads::isGiftReady() {
    if (remaining_seconds() > 0) return false;
    set_text(GiftTimer, kReady);
    return true;
}

// For 3725.4 seconds, hours is 1, in_hour 125.4 and minutes 2, giving "02 m 05 s " with its
// trailing space.
std::string DailyRewardads::countdown_text(float remaining) {
    // Whole hours are dropped; minutes and seconds of the current hour remain.
    const double r = remaining;
    const double hours = std::floor(std::trunc(r) / 3600.0);
    const double in_hour = r - hours * 3600.0;
    const double minutes = std::floor(std::trunc(in_hour) / 60.0);
    const double seconds = std::fmod(in_hour, 60.0);
    return two_digits(minutes) + " m " + two_digits(seconds) + " s ";
}

// Without a button this is false, so update keeps refreshing the label every frame.
bool DailyRewardads::button_interactable() const {
    return button && button->interactable;
}

void DailyRewardads::set_interactable(bool value) {
    if (button) button->interactable = value;
}

void DailyRewardads::start() {
    auto stored = parse_ticks(save_store(engine()).get_string(keys::kLastGiftGive));
    if (!stored) return;  // never given: the button and label keep their scene state
    lastGiftGive = *stored;
    // Update skips an enabled button, so the countdown only begins once it is disabled here.
    if (!isGiftReady()) set_interactable(false);
}

void DailyRewardads::update() {
    if (button_interactable()) return;
    if (isGiftReady()) {
        set_interactable(true);
        return;
    }
    set_text(GiftTimer, countdown_text(remaining_seconds()));
}

void DailyRewardads::GiftClick() {
    SaveStore& store = save_store(engine());
    // A nonzero value makes the press do nothing: no coins, and the wait is not restarted.
    if (store.get_int(keys::kPlayGift) != 0) return;
    lastGiftGive = engine().clock().now_ticks();
    if (parasistemi) parasistemi->bir();
    if (ses) ses->Play();
    // Written as plain decimal digits, the only form parse_ticks accepts at the next start.
    store.set_string(keys::kLastGiftGive, std::to_string(lastGiftGive));
    set_interactable(false);
}

void DailyRewardads::reflect(TypeBuilder<DailyRewardads>& t) {
    t.field("msToWait", &DailyRewardads::msToWait)
        .within(0, kLongestGiftPeriodMs)
        .field("lastGiftGive", &DailyRewardads::lastGiftGive)
        .field("button", &DailyRewardads::button)
        .field("GiftTimer", &DailyRewardads::GiftTimer)
        .field("ses", &DailyRewardads::ses)
        .field("parasistemi", &DailyRewardads::parasistemi)
        .op("GiftClick", &DailyRewardads::GiftClick);
}

}  // namespace hp
