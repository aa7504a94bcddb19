/*
 * Disables its camera object at start when the active scene's name contains "Garage", in that
 * exact case.
 */
#include "level/menu_camera.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void MenuCamera::start() {
    if (engine().active_scene_name().find("Garage") != std::string::npos)
        game_object().set_active(false);
}

void MenuCamera::reflect(TypeBuilder<MenuCamera>&) {}

}  // namespace hp
