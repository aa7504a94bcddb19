/*
 * Adds the driving behaviours to a type registry under string names, each with Behaviour as its
 * base. A single lookup decides whether the whole batch runs, so a repeated call on the same
 * registry adds nothing.
 */
#include "driving/register_driving_types.hpp"

#include "driving/camera_manager.hpp"
#include "driving/camera_move.hpp"
#include "driving/camera_switch.hpp"
#include "driving/controll_selection.hpp"
#include "driving/drag_camera.hpp"
#include "driving/hold_button.hpp"
#include "driving/input_system.hpp"
#include "driving/orbit_while_shown.hpp"
#include "driving/smooth_follow.hpp"
#include "driving/smooth_follow2.hpp"
#include "driving/steering_wheel.hpp"
#include "driving/top_down_camera.hpp"
#include "driving/trailer_camera.hpp"
#include "driving/vehicle_audio2017.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_driving_types(TypeRegistry& r) {
    // This one name stands for the whole list: once it is present, none of the types below are
    // added, so it must stay among them and not be registered elsewhere first.
    if (r.find("InputSystem")) return;
    r.add<VehicleController2017, Behaviour>("VehicleController2017");
    r.add<VehicleAudio2017, Behaviour>("VehicleAudio2017");
    r.add<InputSystem, Behaviour>("InputSystem");
    r.add<SteeringWheel, Behaviour>("SteeringWheel");
    r.add<HoldButton, Behaviour>("HoldButton");
    r.add<CameraManager, Behaviour>("CameraManager");
    r.add<ControllSelection, Behaviour>("ControllSelection");
    r.add<SmoothFollow, Behaviour>("SmoothFollow");
    r.add<SmoothFollow2, Behaviour>("SmoothFollow2");
    r.add<TrailerCamera, Behaviour>("TrailerCamera");
    r.add<CameraMove, Behaviour>("CameraMove");
    r.add<DragCamera, Behaviour>("DragCamera");
    r.add<OrbitWhileShown, Behaviour>("OrbitWhileShown");
    r.add<CameraSwitch, Behaviour>("CameraSwitch");
    r.add<TopDownCamera, Behaviour>("TopDownCamera");
}

}  // namespace hp
