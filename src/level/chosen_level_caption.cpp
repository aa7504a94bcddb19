/*
 * Reads the stored level index on every update and rewrites the caption from it, so a level chosen
 * while the dialog is open appears without anyone having to notify it.
 */
#include "level/chosen_level_caption.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void ChosenLevelCaption::update() {
    const int level = save_store(engine()).get_int(keys::kTruckLevelID);
    set_text(caption, "Level " + std::to_string(level + 1));
}

void ChosenLevelCaption::reflect(TypeBuilder<ChosenLevelCaption>& t) {
    t.field("caption", &ChosenLevelCaption::caption);
}

}  // namespace hp
