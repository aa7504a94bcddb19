/*
 * Exposes the fields of three data-only scene behaviours to the type registry. Each string equals
 * its member's name, so renaming a member alone does not change the reflected name.
 */
#include "menus/scene_data.hpp"

#include "platform/engine/render.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void LightManager::reflect(TypeBuilder<LightManager>& t) {
    t.field("TCrossroad", &LightManager::TCrossroad)
        .field("standardCrossroad", &LightManager::standardCrossroad);
}

void MeshSize::reflect(TypeBuilder<MeshSize>& t) {
    t.field("meshFilter", &MeshSize::meshFilter);
}

void FXBlock::reflect(TypeBuilder<FXBlock>& t) {
    t.field("particlePrefabs", &FXBlock::particlePrefabs);
}

}  // namespace hp
