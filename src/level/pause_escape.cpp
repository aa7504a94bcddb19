/*
 * Lets the pause action close a pause menu that is already open.
 */
#include "level/pause_escape.hpp"

#include "level/pause_men.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void PauseEscape::late_update() {
    PauseMen* menu = game_object().get_component<PauseMen>();
    if (!menu) return;
    const auto open = [menu] { return menu->PauseMenu && menu->PauseMenu->active_self(); };
    if (wasOpen_ && open() && menu->is_active_and_enabled() &&
        engine().service<Input>().get_action_down(Action::Pause))
        menu->Resume();
    // Remembered for the next frame, so the press that opens the menu does not also close it at
    // once.
    wasOpen_ = open();
}

void PauseEscape::reflect(TypeBuilder<PauseEscape>&) {}

}  // namespace hp
