/*
 * Fills the process-wide type registry by calling each module's registration function in a fixed
 * order. make_engine runs it before it registers the content's scenes, and may do so for several
 * engines in one process.
 */
#include "content/register_types.hpp"

#include "ads/register_ads_types.hpp"
#include "content/demo/demo_counter.hpp"
#include "driving/register_driving_types.hpp"
#include "garage/register_garage_types.hpp"
#include "level/register_level_types.hpp"
#include "menus/register_menu_types.hpp"
#include "platform/ads/register_ad_platform_types.hpp"
#include "platform/physics/register_physics.hpp"
#include "platform/population/register_population_types.hpp"
#include "platform/reflect/component_types.hpp"
#include "platform/reflect/engine_types.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/vehicles/register_vehicle_types.hpp"
#include "state/register_state_types.hpp"
#include "traffic/register_traffic_types.hpp"

namespace hp {

void register_all_types() {
    TypeRegistry& r = type_registry();
    // A registered "Component" stands for the whole list having run, so a repeated call returns
    // before it adds a type twice.
    if (r.find("Component")) return;
    // Bases first: a type's base must be registered before it.
    register_core_types(r);
    register_physics_types(r);
    register_engine_components(r);
    // Names Behaviour as its base, so this line must stay below the call that registers Behaviour.
    r.add<DemoCounter, Behaviour>("DemoCounter");
    // Each module adds its line here (engine components, physics, game folders).
    register_population_types(r);
    register_vehicle_types(r);
    register_ad_platform_types(r);
    register_traffic_types(r);
    register_state_types(r);
    register_level_types(r);
    register_driving_types(r);
    register_garage_types(r);
    register_ads_types(r);
    register_menu_types(r);
}

}  // namespace hp
