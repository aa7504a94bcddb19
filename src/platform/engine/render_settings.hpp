#pragma once

#include <memory>

#include "platform/engine/assets.hpp"
#include "platform/engine/component.hpp"

namespace hp {

// The scene-wide render settings as a scene file carries them: `skybox`, the
// sky material the front end draws behind everything. The component holds no
// state of its own; it reads and writes the application's scene-wide sky
// (App::sky_material), so every RenderSettings of a scene and the game's own
// sky changes agree, and the sky is cleared with its scene.
class RenderSettings final : public Component {
  public:
    std::shared_ptr<Material> skybox() const;
    void set_skybox(std::shared_ptr<Material> sky);
};

}  // namespace hp
