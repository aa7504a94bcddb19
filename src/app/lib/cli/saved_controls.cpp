/*
 * Loads the key bindings from the engine's current save store into its Input service, so the save
 * must be in place first.
 */
#include "app/lib/cli/saved_controls.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/store/binding_store.hpp"
#include "platform/store/store_service.hpp"

namespace hp::cli {

void use_saved_controls(Engine& engine) {
    engine.service<Input>().set_bindings(load_bindings(save_store(engine), &engine.log()));
}

}  // namespace hp::cli
