/*
 * Passes the enum's number on unchanged, so its values must match the engine's level indices.
 */
#include "menus/quality_choice.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"

namespace hp {

void choose_quality(Engine& engine, QualityChoice level) {
    engine.service<App>().set_quality_level(static_cast<int>(level));
}

}  // namespace hp
