/*
 * Finds buttons by bound call or caption, checks that a click would reach them, and sends the
 * click through the engine's input. The input is queued for a later frame, so a press takes effect
 * once settle has run frames; click_visible and press_scene_load return before that and leave the
 * frames to the caller. When the wanted button exists but is out of reach, press explores the
 * screen through other buttons, filtered by a word list. Button pointers come from a fresh search
 * each time, since running frames can change the screen.
 */
#include "app/lib/autopilot/menu_walker.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "app/lib/replay/recorder.hpp"
#include "platform/ads/ads.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_reach.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::autopilot {

namespace {

constexpr double kDt = 0.02;

// Buttons a player looking for a panel would not press: leaving, erasing,
// spending, cheating, watching, rating, or going to another scene.
constexpr std::array kNotToPress = {
    "Exit",   "exitt", "Quit",  "delete",      "tummodifyeac", "unlock",  "alltruck", "Buy",
    "Reklam", "odul",  "rate",  "LoadLevel(",  "Retry",        "giris",   "Continue", "SelectLevel",
    "noads",  "open",  "Store", "ColorPicker", "SetColor",     "Upgrade", "T_Shop",   "kaydet",
};

// Whether a call's description holds `call` as a whole: "Success.Continue"
// is in "Canvas: Success.Continue()", not in "Canvas: Success.Continueson()".
bool names_call(std::string_view description, std::string_view call) {
    // A rejected match doesn't end the search: it resumes one character on, as the whole name may
    // still follow. With `call` "SelectLevel(3", the text "SelectLevel(30)" is refused because '0'
    // follows, while "SelectLevel(3)" passes.
    for (auto at = description.find(call); at != std::string_view::npos;
         at = description.find(call, at + 1)) {
        const auto end = at + call.size();
        if (end == description.size()) return true;
        const char next = description[end];
        if (!std::isalnum(static_cast<unsigned char>(next)) && next != '_') return true;
    }
    return false;
}

bool calls_contain(const Button& b, std::string_view call) {
    return std::any_of(b.onClick.calls.begin(), b.onClick.calls.end(),
                       [&](const auto& c) { return names_call(c.description, call); });
}

// The words match as case-sensitive substrings, so "open" bars "openPanel" but not "OpenPanel". A
// button with no bound calls is refused too, as nothing tells what it would do.
bool harmless(const Button& b) {
    if (b.onClick.calls.empty()) return false;
    for (const auto& c : b.onClick.calls)
        for (const char* word : kNotToPress)
            if (c.description.find(word) != std::string::npos) return false;
    return true;
}

// The buttons of the screen in reading order, the ones a player sees first first.
std::vector<Button*> buttons(const Engine& engine) {
    std::vector<Button*> out;
    for (GameObject* o : buttons_in_reading_order(engine))
        for (Button* b : o->get_components<Button>())
            if (b->is_active_and_enabled()) out.push_back(b);
    return out;
}

}  // namespace

bool MenuWalker::reachable(const Button& b) const {
    return b.can_click() && reach_of(engine_, b.game_object()).reached;
}

// The reachable search goes in reading order and takes the first match a click reaches. The other
// drops the reach and enabled checks, which lets press tell a button that is out of reach from one
// that doesn't exist.
Button* MenuWalker::find(std::string_view call, bool reachable_only) const {
    if (reachable_only) {
        for (Button* b : buttons(engine_))
            if (calls_contain(*b, call) && reachable(*b)) return b;
        return nullptr;
    }
    for (Button* b : engine_.find_objects_of_type<Button>(true))
        if (calls_contain(*b, call)) return b;
    return nullptr;
}

// Notes press and release at the same point for the replay, then sends the click itself there, so
// the recording and the game get the same position.
void MenuWalker::click(const Button& b) {
    const Vec2 at = reach_of(engine_, b.game_object()).centre;
    replay::note_input(engine_, replay::PointerInput{true, at.x, at.y});
    replay::note_input(engine_, replay::PointerInput{false, at.x, at.y});
    click_at(engine_.service<Input>(), at);
}

void MenuWalker::click_and_settle(const Button& b) {
    click(b);
    settle(2);
}

bool MenuWalker::click_visible(std::string_view call) {
    Button* b = find(call, true);
    if (!b) return false;
    click(*b);
    return true;
}

bool MenuWalker::close_advertisement() {
    Ads* ads = engine_.find_service<Ads>();
    if (!ads) return false;
    const auto interstitials = ads->interstitials();
    if (std::none_of(interstitials.begin(), interstitials.end(),
                     [](const auto& ad) { return ad->state() == AdState::Showing; }))
        return false;
    // The advertisement's Close acts at step 2 of the next frame.
    ads->close_interstitial();
    settle(2);
    return true;
}

bool MenuWalker::press_caption(std::string_view caption) {
    close_advertisement();
    for (GameObject* o : buttons_reading(engine_, caption))
        for (Button* b : o->get_components<Button>())
            if (reachable(*b)) {
                click_and_settle(*b);
                return true;
            }
    return false;
}

bool MenuWalker::press_scene_load(std::initializer_list<std::string_view> avoid) {
    // The quotes make the scene name match whole: in "Level1", a call that loads "Level10" is not
    // mistaken for this scene. The `avoid` names are plain substrings, so Level1 there would rule
    // out Level10 as well.
    const std::string here = "\"" + engine_.active_scene_name() + "\"";
    for (Button* b : buttons(engine_)) {
        if (!reachable(*b)) continue;
        // A call that fails the test passes over that call, not the button: one suitable call
        // among several is enough.
        for (const auto& c : b->onClick.calls) {
            const std::string& d = c.description;
            if (d.find("MainMenu.LoadLevel(") == std::string::npos ||
                d.find(here) != std::string::npos ||
                std::any_of(avoid.begin(), avoid.end(),
                            [&](std::string_view a) { return d.find(a) != std::string::npos; }))
                continue;
            // The load is asked for in the next frame, as the click lands.
            click(*b);
            return true;
        }
    }
    return false;
}

void MenuWalker::settle(int frames) {
    // Both conditions must be met, so a pending load stretches the wait beyond `frames`. A load
    // that never ends is given up after 1002 frames, about 20 seconds of game time at kDt.
    for (int i = 0; i < frames || engine_.scene_load_pending(); ++i) {
        engine_.frame(kDt);
        if (i > 1000) break;
    }
}

std::optional<std::string> MenuWalker::press(std::string_view call) {
    auto press_now = [&](Button& b) -> std::optional<std::string> {
        std::string what;
        // Read before the click, because the frames that follow may change the scene the button
        // belongs to. If several calls match, the last one is returned.
        for (const auto& c : b.onClick.calls)
            if (names_call(c.description, call)) what = c.description;
        click_and_settle(b);
        return what;
    };
    close_advertisement();
    if (Button* b = find(call, true)) return press_now(*b);
    // Without such a button anywhere, exploring would press others for nothing.
    if (!find(call, false)) return std::nullopt;
    // There but out of reach: open panels, or close what covers it, with the
    // screen's harmless buttons.
    std::vector<const Button*> tried;
    for (int round = 0; round < 12; ++round) {
        Button* next = nullptr;
        // The screen is listed anew each round, since the last press may have changed it. `tried`
        // keeps a button that toggles a panel from being pressed again and undoing its own effect;
        // its pointers are compared, never followed.
        for (Button* b : buttons(engine_))
            if (harmless(*b) && reachable(*b) &&
                std::find(tried.begin(), tried.end(), b) == tried.end()) {
                next = b;
                break;
            }
        if (!next) return std::nullopt;
        tried.push_back(next);
        click_and_settle(*next);
        if (Button* b = find(call, true)) return press_now(*b);
    }
    return std::nullopt;
}

}  // namespace hp::autopilot
