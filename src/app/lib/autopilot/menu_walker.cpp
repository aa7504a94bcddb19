/*
 * Finds buttons by searching the descriptions of their bound calls for a piece of text, clicks
 * them, and runs engine frames so that the click can take effect. `press` goes furthest: if its
 * target is out of reach, it clicks other buttons and looks again after each one. `click_visible`
 * and `press_scene_load` click at most one button and run no frames, so settling is left to their
 * caller.
 */
#include "app/lib/autopilot/menu_walker.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/engine/engine.hpp"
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

bool calls_contain(const Button& b, std::string_view call) {
    return std::any_of(b.onClick.calls.begin(), b.onClick.calls.end(), [&](const auto& c) {
        return c.description.find(call) != std::string::npos;
    });
}

// One listed word in one call rules out the whole button, and so does having no calls. The match
// is a case-sensitive substring: "rate" also rejects "generate".
bool harmless(const Button& b) {
    if (b.onClick.calls.empty()) return false;
    for (const auto& c : b.onClick.calls)
        for (const char* word : kNotToPress)
            if (c.description.find(word) != std::string::npos) return false;
    return true;
}

}  // namespace

Button* MenuWalker::find(std::string_view call, bool clickable_only) const {
    for (Button* b : engine_.find_objects_of_type<Button>(true))
        if (calls_contain(*b, call) && (!clickable_only || b->can_click())) return b;
    return nullptr;
}

bool MenuWalker::click_visible(std::string_view call) {
    Button* b = find(call, true);
    return b && b->click();
}

bool MenuWalker::press_scene_load(std::initializer_list<std::string_view> avoid) {
    // The quotes make the name match whole: in "Level1", a call naming "Level10" still counts as
    // another scene. The `avoid` texts are matched without added quotes.
    const std::string here = "\"" + engine_.active_scene_name() + "\"";
    for (Button* b : engine_.find_objects_of_type<Button>()) {
        if (!b->can_click()) continue;
        for (const auto& c : b->onClick.calls) {
            const std::string& d = c.description;
            if (d.find("MainMenu.LoadLevel(") == std::string::npos ||
                d.find(here) != std::string::npos ||
                std::any_of(avoid.begin(), avoid.end(),
                            [&](std::string_view a) { return d.find(a) != std::string::npos; }))
                continue;
            return b->click();
        }
    }
    return false;
}

void MenuWalker::settle(int frames) {
    for (int i = 0; i < frames || engine_.scene_load_pending(); ++i) {
        engine_.frame(kDt);
        // Gives up on a load that stays pending, after 1002 frames.
        if (i > 1000) break;
    }
}

std::optional<std::string> MenuWalker::press(std::string_view call) {
    auto press_now = [&](Button& b) -> std::optional<std::string> {
        // Copied before the click, because the frames run afterwards may change the scene. If
        // several calls match, the last is reported.
        std::string what;
        for (const auto& c : b.onClick.calls)
            if (c.description.find(call) != std::string::npos) what = c.description;
        if (!b.click()) return std::nullopt;
        settle(2);
        return what;
    };
    if (Button* b = find(call, true)) return press_now(*b);
    if (!find(call, false)) return std::nullopt;
    // There but out of reach: open panels with the screen's harmless buttons.
    std::vector<const Button*> tried;
    // Each round presses one button not tried before, at most twelve in all. The buttons are
    // searched afresh each time, since a click may have revealed new ones.
    for (int round = 0; round < 12; ++round) {
        Button* next = nullptr;
        for (Button* b : engine_.find_objects_of_type<Button>())
            if (b->can_click() && harmless(*b) &&
                std::find(tried.begin(), tried.end(), b) == tried.end()) {
                next = b;
                break;
            }
        if (!next) return std::nullopt;
        tried.push_back(next);
        next->click();
        settle(2);
        if (Button* b = find(call, true)) return press_now(*b);
    }
    return std::nullopt;
}

}  // namespace hp::autopilot
