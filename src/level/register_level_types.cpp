/*
 * Adds the behaviour types of the level to the type registry, each under a string name and
 * together with the base class it extends. It all happens in one function, which looks up a single
 * name first to tell whether the list is in the registry already, then adds the types one after
 * another. A new behaviour needs its header included here as well as its own line in the list.
 */
#include "level/register_level_types.hpp"

#include "level/baglama.hpp"
#include "level/bos.hpp"
#include "level/cab_mirror.hpp"
#include "level/chosen_level_caption.hpp"
#include "level/collision_item.hpp"
#include "level/collision_item_car.hpp"
#include "level/collision_sensor.hpp"
#include "level/dikiz.hpp"
#include "level/fueloyun.hpp"
#include "level/gecikme.hpp"
#include "level/geciktirpark.hpp"
#include "level/goal_pointer.hpp"
#include "level/kaldir.hpp"
#include "level/kameraacisi.hpp"
#include "level/kapat.hpp"
#include "level/kargo.hpp"
#include "level/level_loader.hpp"
#include "level/level_result.hpp"
#include "level/level_select.hpp"
#include "level/level_select_return.hpp"
#include "level/level_tile_faces.hpp"
#include "level/main_menu.hpp"
#include "level/menu_camera.hpp"
#include "level/parket.hpp"
#include "level/parking_manager.hpp"
#include "level/parking_trigger.hpp"
#include "level/pause_escape.hpp"
#include "level/pause_men.hpp"
#include "level/sensorhgs.hpp"
#include "level/signal_lamps.hpp"
#include "level/sinyal.hpp"
#include "level/sistem.hpp"
#include "level/start_fuel.hpp"
#include "level/statistics.hpp"
#include "level/success.hpp"
#include "level/testotuz.hpp"
#include "level/time_down.hpp"
#include "level/time_trial.hpp"
#include "level/timer.hpp"
#include "level/trailer_attach_point.hpp"
#include "level/trigger_front_back.hpp"
#include "level/truck_gauges.hpp"
#include "level/truck_link.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_level_types(TypeRegistry& r) {
    // ParkingManager stands for the whole list: it is the first name added, so when it is found a
    // repeated call returns before adding anything. On a first call the lookup finds nothing and
    // all 43 names go in. If this name left the list, the check would miss and a second call would
    // add the others again.
    if (r.find("ParkingManager")) return;
    r.add<ParkingManager, Behaviour>("ParkingManager");
    r.add<ParkingTrigger, Behaviour>("ParkingTrigger");
    r.add<TriggerFrontBack, Behaviour>("TriggerFrontBack");
    // Comes ahead of the two collision items below, which name CollisionSensor as their base
    // instead of Behaviour.
    r.add<CollisionSensor, Behaviour>("CollisionSensor");
    r.add<CollisionItem, CollisionSensor>("CollisionItem");
    r.add<CollisionItemCar, CollisionSensor>("CollisionItemCar");
    r.add<LevelSelect, Behaviour>("LevelSelect");
    r.add<LevelTileFaces, Behaviour>("LevelTileFaces");
    r.add<ChosenLevelCaption, Behaviour>("ChosenLevelCaption");
    r.add<LevelLoader, Behaviour>("LevelLoader");
    r.add<MainMenu, Behaviour>("MainMenu");
    r.add<MenuCamera, Behaviour>("MenuCamera");
    r.add<Success, Behaviour>("Success");
    r.add<PauseMen, Behaviour>("PauseMen");
    r.add<Statistics, Behaviour>("Statistics");
    r.add<Timer, Behaviour>("Timer");
    r.add<TimeDown, Behaviour>("TimeDown");
    r.add<TimeTrial, Behaviour>("TimeTrial");
    // The string repeats the class name letter for letter, lower case included, as it does for
    // every type in this list.
    r.add<gecikme, Behaviour>("gecikme");
    r.add<geciktirpark, Behaviour>("geciktirpark");
    r.add<sistem, Behaviour>("sistem");
    r.add<kapat, Behaviour>("kapat");
    r.add<sinyal, Behaviour>("sinyal");
    r.add<SignalLamps, Behaviour>("SignalLamps");
    r.add<dikiz, Behaviour>("dikiz");
    r.add<kameraacisi, Behaviour>("kameraacisi");
    r.add<bos, Behaviour>("bos");
    r.add<parket, Behaviour>("parket");
    r.add<kaldir, Behaviour>("kaldir");
    r.add<kargo, Behaviour>("kargo");
    r.add<baglama, Behaviour>("baglama");
    r.add<TrailerAttachPoint, Behaviour>("TrailerAttachPoint");
    r.add<sensorhgs, Behaviour>("sensorhgs");
    r.add<fueloyun, Behaviour>("fueloyun");
    r.add<testotuz, Behaviour>("testotuz");
    r.add<StartFuel, Behaviour>("StartFuel");
    r.add<TruckGauges, Behaviour>("TruckGauges");
    r.add<GoalPointer, Behaviour>("GoalPointer");
    r.add<CabMirror, Behaviour>("CabMirror");
    r.add<TruckLink, Behaviour>("TruckLink");
    r.add<PauseEscape, Behaviour>("PauseEscape");
    r.add<LevelResult, Behaviour>("LevelResult");
    r.add<LevelSelectReturn, Behaviour>("LevelSelectReturn");
}

}  // namespace hp
