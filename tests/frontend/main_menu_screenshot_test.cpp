// The main menu as a player sees it on a 4:3 screen and on the reference one: each of the
// three skies has its own look (the pictures are written to screenshots/ to look at).

#include "menus/kontrol.hpp"
#include "offscreen_fixture.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"

namespace hp::test {
namespace {

int brightness(Rgb c) {
    return c.r + c.g + c.b;
}

class MainMenuScreens : public Offscreen {
  protected:
    void open_menu() {
        save_store(engine()).set_int(keys::kFirstRun, keys::kOwned);
        save_store(engine()).set_int(keys::kTruckLevelNum, 3);
        engine().load_scene("giris");
        for (int i = 0; i < 3; ++i) engine().frame(0.02);
    }
    void sky(void (kontrol::*choose)()) {
        (engine().find_path("Control")->get_component<kontrol>()->*choose)();
        engine().frame(0.02);
    }
};

TEST_F(MainMenuScreens, EachSkyHasItsOwnLook) {
    open_menu();
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
        const float k = static_cast<float>(h) / 720.0f;
        // Open sky above the title (the ground fills the lower half, clouds the horizon).
        const int x = w / 2, y = h - static_cast<int>(10 * k);  // from the foot
        sky(&kontrol::skydegis);
        const Rgb day = pixel(render_as_set(w == 1024 ? "day.4x3" : "day", w, h), x, y);
        sky(&kontrol::skydegis2);
        const Rgb dusk = pixel(render_as_set(w == 1024 ? "dusk.4x3" : "dusk", w, h), x, y);
        sky(&kontrol::skydegis3);
        const Rgb night = pixel(render_as_set(w == 1024 ? "night.4x3" : "night", w, h), x, y);
        EXPECT_GT(day.b, day.r + 40) << w << "x" << h;                       // blue
        EXPECT_GT(dusk.r, dusk.b + 60) << w << "x" << h;                     // orange
        EXPECT_LT(brightness(night), brightness(day) / 3) << w << "x" << h;  // dark
    }
}

}  // namespace
}  // namespace hp::test
