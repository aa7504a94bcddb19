#pragma once

#include <memory>

#include "platform/engine/assets.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/render.hpp"

namespace hp {

// Switching one lamp of a signal head. A lamp glows through the second
// material of its renderer; a head takes the renderer's own copy of it once,
// so that heads sharing a lamp asset switch independently. A lamp whose
// renderer or material is missing switches nothing.
namespace lamp {

// The renderer's own copy of its glowing material (slot 1).
inline std::shared_ptr<Material> glowing_material(const Ref<MeshRenderer>& renderer) {
    MeshRenderer* r = renderer.get();
    return r ? r->material(1) : nullptr;
}

// The glow alone, for blinking. A lamp already so is left as it is (not
// even rewritten: a material that is only read stays clean in the caches).
inline void set_glow(Material* material, bool on) {
    if (material && material->has_keyword(Material::Keyword::Emission) != on)
        material->set_keyword(Material::Keyword::Emission, on);
}

// Full switch: on lights the glow and shows the lamp's glow image; off only
// darkens it, leaving the image in place.
inline void set(Material* material, const std::shared_ptr<Texture>& glow, bool on) {
    if (!material) return;
    set_glow(material, on);
    // "_EmissionMap", written only when it changes (a copy of a shared
    // pointer is two atomic counts).
    if (on && material->emissionMap != glow) material->emissionMap = glow;
}

}  // namespace lamp
}  // namespace hp
