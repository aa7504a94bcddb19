// Controls changed on the controls screen are saved in the store file, and a
// later run of `play` on that save drives with them.
#include "app/lib/cli/saved_controls.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "content/engine_setup.hpp"
#include "menus/controls_menu.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/store/store_service.hpp"

namespace hp::test {
namespace {

namespace fs = std::filesystem;

// Stands for one run of the game on a save file. The engine is made first and its store then
// replaced by the one in the file, so calling this twice with one path acts as a restart.
std::unique_ptr<Engine> engine_on(const fs::path& save) {
    EngineSetup setup;
    setup.scripted = true;
    setup.content_dir = default_content_dir();
    auto engine = make_engine(setup);
    engine->service<StoreService>().replace(SaveStore::open_file(save, engine->log()));
    return engine;
}

bool has(std::span<const Control> controls, Control c) {
    return std::find(controls.begin(), controls.end(), c) != controls.end();
}

TEST(SavedControls, RebindingSurvivesARestartInTheFile) {
    std::string dir = (fs::temp_directory_path() / "hp_controls.XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const fs::path save = fs::path(dir) / "save.db";
    {
        // This engine lives only inside the block, so it is gone before the second one opens the
        // same file.
        auto engine = engine_on(save);
        engine->load_scene_now("giris");
        engine->frame(0.02);
        GameObject* screen = engine->find_path("Canvas/Controls");
        ASSERT_NE(screen, nullptr);
        screen->set_active(true);
        engine->frame(0.02);
        // Listen makes the screen wait for a key for Horn, so it has to come before the tap of J
        // that it is to catch.
        screen->get_component<ControlsMenu>()->Listen("Horn");
        engine->frame(0.02);
        engine->service<Input>().tap(Key::J);
        engine->frame(0.02);
        engine->frame(0.02);
        EXPECT_TRUE(
            has(engine->service<Input>().bindings().controls(Action::Horn), Control::key(Key::J)));
    }
    auto engine = engine_on(save);
    const Input& input = engine->service<Input>();
    EXPECT_EQ(input.bindings(), Bindings::defaults());  // nothing loads them by itself
    // Needed on each new engine, as the check above shows it starts with the default bindings.
    cli::use_saved_controls(*engine);
    engine->load_scene_now("Yard");
    engine->frame(0.02);
    // H must be gone: the new key replaces the old one and is not added to it.
    EXPECT_FALSE(has(input.bindings().controls(Action::Horn), Control::key(Key::H)));
    // Goes beyond the table of bindings: the tap has to come out as the Horn action in a running
    // scene.
    engine->service<Input>().tap(Key::J);
    engine->frame(0.02);
    EXPECT_TRUE(input.get_action(Action::Horn));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hp::test
