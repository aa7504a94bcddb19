/*
 * Forwards the sky material to and from the App service, which is looked up on each call.
 */
#include "platform/engine/render_settings.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"

namespace hp {

std::shared_ptr<Material> RenderSettings::skybox() const {
    return engine().service<App>().sky_material();
}

void RenderSettings::set_skybox(std::shared_ptr<Material> sky) {
    engine().service<App>().set_sky_material(std::move(sky));
}

}  // namespace hp
