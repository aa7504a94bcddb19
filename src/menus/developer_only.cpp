/*
 * Hides its object at start unless a configuration switch is on.
 */
#include "menus/developer_only.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void DeveloperOnly::start() {
    // A missing value reads as false, which hides the object.
    if (!engine().service<App>().config_bool(kConfig, false)) game_object().set_active(false);
}

void DeveloperOnly::reflect(TypeBuilder<DeveloperOnly>&) {}

}  // namespace hp
