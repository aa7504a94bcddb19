// Nothing lies over a control in a level: in every screen a player meets there (driving
// by keys and by touch, the fuel stop with its menu and video, running dry, the win panel
// and its help, the failure panel with its time video, the pause panel), no picture or text
// drawn after an active control overlaps it, unless it is a modal panel's blocker, which
// covers on purpose; and every control stays inside the screen, on the 1280-wide canvas, on
// the 960-wide one of a 4:3 window and on the 1558-wide one of a 19.5:9 phone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/engine_setup.hpp"
#include "level/parking_manager.hpp"
#include "level/pause_men.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/control_scheme.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ui_reach.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

struct Widget {
    const GameObject* object;
    Rect rect;
    bool control;
    bool blocker;
};

bool visible_widget(const GameObject& o) {
    for (const auto* t : o.get_components<Text>())
        if (t->enabled() && !t->text.empty()) return true;
    for (const auto* i : o.get_components<Image>())
        if (i->enabled()) return true;
    return o.get_component<InputField>() != nullptr;
}

// Active widgets with a rectangle of their own, in drawing order (depth first).
void collect(const GameObject& o, std::vector<Widget>& out) {
    if (!o.active_in_hierarchy()) return;
    if (const auto* rt = o.get_component<RectTransform>(); rt && visible_widget(o)) {
        bool blocker = false;
        for (const auto* i : o.get_components<Image>()) blocker = blocker || i->raycastTarget;
        const auto* b = o.get_component<Button>();
        out.push_back({&o, screen_rect(*rt),
                       (b && b->can_click()) || o.get_component<InputField>() != nullptr, blocker});
    }
    for (const Transform* c : o.transform().children()) collect(c->game_object(), out);
}

bool inside(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

bool overlap(const Rect& a, const Rect& b) {
    constexpr float kSlack = 0.5f;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

std::string path_of(const GameObject& o) {
    std::string p = o.name();
    for (const GameObject* q = o.parent(); q; q = q->parent()) p = q->name() + "/" + p;
    return p;
}

// What is wrong with the screen as it stands: covered controls, controls off the screen.
std::vector<std::string> faults(Engine& e) {
    std::vector<Widget> ws;
    for (const GameObject* root : e.root_objects()) collect(*root, ws);
    const Rect screen = screen_area(e);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ws.size(); ++i) {
        if (!ws[i].control) continue;
        const Rect& r = ws[i].rect;
        if (r.x < screen.x || r.y < screen.y || r.x + r.width > screen.x + screen.width ||
            r.y + r.height > screen.y + screen.height)
            out.push_back(path_of(*ws[i].object) + " leaves the screen");
        for (std::size_t j = i + 1; j < ws.size(); ++j) {
            if (inside(*ws[j].object, *ws[i].object) || !overlap(r, ws[j].rect)) continue;
            if (ws[j].blocker) break;  // behind a modal panel: not a control just now
            out.push_back(path_of(*ws[j].object) + " lies over " + path_of(*ws[i].object));
        }
    }
    return out;
}

class LevelLayout : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        EngineSetup setup;
        setup.content_dir = HP_CONTENT_DIR;
        setup.scripted = true;
        e_ = make_engine(setup);
        // The canvas is 720 high; the window's width sets its width.
        e_->service<App>().set_screen_size(GetParam(), 720);
    }
    ParkingManager& play(int level) {
        save_store(*e_).set_int(keys::kTruckLevelID, level);
        save_store(*e_).set_int(keys::kTruckLevelNum, level + 1);
        e_->load_scene("Level");
        run(1.5);
        return *ParkingManager::instance;
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) e_->frame(0.02);
    }
    void touch() {
        e_->service<ControlScheme>().report(ControlScheme::Device::Touch);
        run(0.04);
    }
    void show(const std::string& path, bool on = true) {
        GameObject* o = e_->find_path(path);
        ASSERT_NE(o, nullptr) << path;
        o->set_active(on);
        e_->frame(0.02);
    }
    void expect_sound(const std::string& screen) {
        for (const auto& f : faults(*e_)) ADD_FAILURE() << screen << ": " << f;
    }
    std::unique_ptr<Engine> e_;
};

TEST_P(LevelLayout, DrivingAndFuelStopKeepControlsFree) {
    play(14);
    expect_sound("driving by keys");
    touch();
    expect_sound("driving by touch");
    show("Levels/L14/FuelStop/VideoOffer");
    show("Levels/L14/FuelStop/Menu");
    expect_sound("in the fuel stop, its menu open");
    show("Levels/L14/OutOfFuel");
    expect_sound("run dry in the fuel stop");
}

TEST_P(LevelLayout, PanelsKeepControlsFree) {
    ParkingManager& judge = play(4);
    touch();
    GameObject* truck = e_->find_with_tag("Player");
    ASSERT_TRUE(truck);
    truck->get_component<PauseMen>()->Pause();
    e_->frame(0.02);
    expect_sound("paused");
    truck->get_component<PauseMen>()->Resume();
    judge.minutes = 0;
    judge.seconds = 0.1f;
    run(0.2);
    ASSERT_TRUE(judge.FailedMenu->active_self());
    expect_sound("time is up, the video offered");

    ParkingManager& next = play(4);
    next.t0 = next.t1 = next.t2 = next.t3 = next.tFront = next.tBack = true;
    run(4.5);
    ASSERT_TRUE(next.FinishMenu->active_self());
    expect_sound("won");
    show("Levels/L04/Shell/Canvas/Helper");
    expect_sound("the help over the win");
}

INSTANTIATE_TEST_SUITE_P(Widths, LevelLayout, ::testing::Values(1280, 960, 1558));

}  // namespace
}  // namespace hp::test
