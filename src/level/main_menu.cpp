/*
 * Serves the menu buttons, which reach `LoadLevel` and `Exit` as registered operations.
 */
#include "level/main_menu.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void MainMenu::LoadLevel(std::string name) {
    // Switched on before the load is requested, so the panel belongs to the scene being left.
    show(Loading, true);
    engine().load_scene(name);
}

void MainMenu::Exit() {
    engine().service<App>().quit();
}

void MainMenu::reflect(TypeBuilder<MainMenu>& t) {
    t.field("Loading", &MainMenu::Loading)
        .op("LoadLevel", &MainMenu::LoadLevel)
        .op("Exit", &MainMenu::Exit);
}

}  // namespace hp
