#include "level/register_level_types.hpp"

#include "level/collision_item.hpp"
#include "level/collision_item_car.hpp"
#include "level/collision_sensor.hpp"
#include "level/level_loader.hpp"
#include "level/level_select.hpp"
#include "level/main_menu.hpp"
#include "level/menu_camera.hpp"
#include "level/parking_manager.hpp"
#include "level/parking_trigger.hpp"
#include "level/pause_men.hpp"
#include "level/statistics.hpp"
#include "level/success.hpp"
#include "level/time_down.hpp"
#include "level/timer.hpp"
#include "level/trigger_front_back.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void register_level_types(TypeRegistry& r) {
    if (r.find("ParkingManager")) return;
    r.add<ParkingManager, Behaviour>("ParkingManager");
    r.add<ParkingTrigger, Behaviour>("ParkingTrigger");
    r.add<TriggerFrontBack, Behaviour>("TriggerFrontBack");
    r.add<CollisionSensor, Behaviour>("CollisionSensor");
    r.add<CollisionItem, CollisionSensor>("CollisionItem");
    r.add<CollisionItemCar, CollisionSensor>("CollisionItemCar");
    r.add<LevelSelect, Behaviour>("LevelSelect");
    r.add<LevelLoader, Behaviour>("LevelLoader");
    r.add<MainMenu, Behaviour>("MainMenu");
    r.add<MenuCamera, Behaviour>("MenuCamera");
    r.add<Success, Behaviour>("Success");
    r.add<PauseMen, Behaviour>("PauseMen");
    r.add<Statistics, Behaviour>("Statistics");
    r.add<Timer, Behaviour>("Timer");
    r.add<TimeDown, Behaviour>("TimeDown");
}

}  // namespace hp
