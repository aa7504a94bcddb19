// Every shipped scene as the game loads it from a fresh store, in its first
// state and the screens a few presses away (and the level scene at each of
// its levels): (a) a click at the centre of each active,
// interactable button reaches that button, unless a blocker covers it; (b) at
// five window sizes, no two controls a click reaches overlap and none leaves
// the screen. Each problem is reported by state, window size and object
// paths.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/autopilot/level_drive.hpp"
#include "content/engine_setup.hpp"
#include "level/pause_men.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/control_scheme.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/ui_check.hpp"
#include "platform/engine/ui_reach.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

constexpr std::pair<int, int> kSizes[] = {
    {800, 450}, {844, 390}, {1024, 768}, {1280, 720}, {2560, 1440}};

// The scene names of content/scenes/, in file name order.
std::vector<std::string> shipped_scenes() {
    std::vector<std::filesystem::path> files;
    for (const auto& f :
         std::filesystem::directory_iterator(std::string(HP_CONTENT_DIR) + "/scenes"))
        if (f.path().extension() == ".json") files.push_back(f.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const auto& f : files) {
        std::ifstream in(f);
        names.push_back(nlohmann::json::parse(in).at("scene").get<std::string>());
    }
    return names;
}

// Who plays: a fresh store, or a player far on (every level open, coins to
// spend), whose menus show more.
// On a touch screen the truck's on-screen controls show.
struct Player {
    const char* name;  // "" for a fresh store, on the keyboard
    int open_levels = 0, coins = 0;
    bool touch = false;
};
constexpr Player kFresh{""};
constexpr Player kTouch{" (touch)", 0, 0, true};
constexpr Player kSeasoned{" (every level open, 1000000 coins)", 31, 1000000};

// A scene at a level (-1: the store's default), after pressing these
// buttons (paths) one after the other through the pointer routing. Null when
// a press is not reached any more or leaves the scene.
std::unique_ptr<Engine> replay(const std::string& scene, const Player& player, int level,
                               const std::vector<std::string>& presses) {
    auto e = make_engine({HP_CONTENT_DIR, true});
    SaveStore& store = save_store(*e);
    if (player.open_levels) {
        // Past the first start, whose defaults would replace what is set here.
        store.set_int(keys::kFirstRun, keys::kOwned);
        store.set_int(keys::kTruckLevelNum, player.open_levels);
    }
    if (player.coins) store.set_int(keys::kCoins, player.coins);
    if (level >= 0) store.set_int(keys::kTruckLevelID, level);
    if (player.touch) e->service<ControlScheme>().report(ControlScheme::Device::Touch);
    e->load_scene(scene);
    autopilot::settle_level(*e, 0.02);
    for (const std::string& path : presses) {
        GameObject* button = e->find_path(path);
        if (!button) return nullptr;
        const Reach r = reach_of(*e, *button);
        if (!r.reached) return nullptr;
        click_at(e->service<Input>(), r.centre);
        autopilot::settle_level(*e, 0.02, 3);
        if (e->active_scene_name() != scene) return nullptr;
    }
    return e;
}

// What a player can press now: the paths of the reachable buttons.
std::vector<std::string> reachable_buttons(const Engine& e) {
    std::vector<std::string> out;
    for (GameObject* b : buttons_in_reading_order(e))
        if (reach_of(e, *b).reached) out.push_back(b->path());
    return out;
}

// Calls `check` with a name and an engine in each state a player meets:
// each shipped scene in its first state and the screens a few presses away
// (each reachable button pressed, up to kDepth presses deep, each screen
// once, told apart by what can be pressed on it), from a fresh store and for
// a player far on; the level scene (and any other scene with a truck to
// drive, such as the free-drive ground) on the keyboard and on a touch screen,
// and at each other level, in its first state, on a touch screen.
// Each screen found is replayed from the scene's load: at most kMostReplays
// of them a scene and player, so that the check stays within a minute.
constexpr int kDepth = 3;
constexpr std::size_t kMostStates = 30, kMostReplays = 36;

void explore(const std::string& scene, const Player& player,
             const std::function<void(const std::string&, Engine&)>& check) {
    std::vector<std::vector<std::string>> queue = {{}};
    std::set<std::vector<std::string>> seen;
    for (std::size_t next = 0;
         next < queue.size() && next < kMostReplays && seen.size() < kMostStates; ++next) {
        const auto presses = queue[next];
        auto e = replay(scene, player, -1, presses);
        if (!e) continue;
        const auto buttons = reachable_buttons(*e);
        if (!seen.insert(buttons).second) continue;
        std::string name = scene + player.name;
        for (std::size_t i = 0; i < presses.size(); ++i)
            name += (i == 0 ? ", after " : ", ") + presses[i];
        check(name, *e);
        if (static_cast<int>(presses.size()) == kDepth) continue;
        for (const std::string& b : buttons) {
            auto more = presses;
            more.push_back(b);
            queue.push_back(std::move(more));
        }
    }
}

void each_state(const std::function<void(const std::string&, Engine&)>& check) {
    for (const std::string& scene : shipped_scenes()) {
        explore(scene, kFresh, check);
        auto first = replay(scene, kFresh, -1, {});
        const GameObject* levels = first ? first->find_path("Levels") : nullptr;
        if (!levels) {
            explore(scene, kSeasoned, check);
            // A scene with a level truck to drive (the free-drive ground) shows the
            // truck's on-screen controls on a touch screen.
            const GameObject* truck = first ? first->find_with_tag("Player") : nullptr;
            if (truck && truck->get_component<PauseMen>()) explore(scene, kTouch, check);
            continue;
        }
        explore(scene, kTouch, check);
        const int count = static_cast<int>(levels->transform().children().size());
        for (int level = 1; level < count; ++level)
            if (auto e = replay(scene, kTouch, level, {}))
                check(scene + " (touch, level " + std::to_string(level) + ")", *e);
    }
}

void report(const std::string& where, const std::vector<std::string>& problems,
            std::vector<std::string>& all) {
    for (const std::string& p : problems) all.push_back(where + ": " + p);
}

TEST(ShippedLayout, EveryButtonIsReachedAtItsCentre) {
    std::vector<std::string> all;
    each_state(
        [&](const std::string& name, Engine& e) { report(name, unreachable_buttons(e), all); });
    for (const std::string& p : all) ADD_FAILURE() << p;
}

TEST(ShippedLayout, ControlsFitApartAtFiveSizes) {
    std::vector<std::string> all;
    each_state([&](const std::string& name, Engine& e) {
        App& app = e.service<App>();
        for (auto [w, h] : kSizes) {
            app.set_screen_size(w, h);
            report(name + " at " + std::to_string(w) + "x" + std::to_string(h), layout_problems(e),
                   all);
        }
        app.set_screen_size(1280, 720);
    });
    for (const std::string& p : all) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace hp::test
