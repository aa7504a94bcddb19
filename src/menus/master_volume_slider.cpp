/*
 * Links a slider to the master volume in both directions: a slider change is written to App, and
 * enabling the object copies App's value back.
 */
#include "menus/master_volume_slider.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void MasterVolumeSlider::awake() {
    Slider* slider = game_object().get_component<Slider>();
    if (!slider) {
        engine().log().write("MasterVolumeSlider: " + game_object().name() +
                             " has no Slider; the master volume stays as it is");
        return;
    }
    // The callback captures this, and the behaviour is passed along as the listener's owner.
    slider->add_listener(*this, [this](float v) { engine().service<App>().set_master_volume(v); });
}

void MasterVolumeSlider::on_enable() {
    // A missing slider is passed over silently here because awake already logs it.
    if (Slider* slider = game_object().get_component<Slider>())
        slider->set_value_without_notify(engine().service<App>().master_volume());
}

void MasterVolumeSlider::reflect(TypeBuilder<MasterVolumeSlider>&) {}

}  // namespace hp
