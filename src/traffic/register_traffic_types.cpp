/*
 * Registers the traffic types under their names in a single pass, with base types ahead of the
 * types built on them.
 */
#include "traffic/register_traffic_types.hpp"

#include "platform/reflect/type_registry.hpp"
#include "traffic/npc_stats.hpp"
#include "traffic/one_way_semaphore_system.hpp"
#include "traffic/semaphore_movement_side.hpp"
#include "traffic/semaphore_system.hpp"
#include "traffic/standard_semaphore_system.hpp"
#include "traffic/t_semaphore_system.hpp"
#include "traffic/tl_graphics_control.hpp"
#include "traffic/together_arrow_semaphore_system.hpp"
#include "traffic/view_car_semaphore.hpp"
#include "traffic/view_people_semaphore.hpp"

namespace hp {

void register_traffic_types(TypeRegistry& r) {
    // The first name stands for the whole list: if it is present, nothing is added again.
    if (r.find("TLGraphicsControl")) return;
    r.add<TLGraphicsControl, Behaviour>("TLGraphicsControl");
    r.add<ViewCarSemaphore, TLGraphicsControl>("ViewCarSemaphore");
    r.add<ViewPeopleSemaphore, TLGraphicsControl>("ViewPeopleSemaphore");
    r.add<SemaphoreSystem, Behaviour>("SemaphoreSystem");
    // Each step of this chain names the type added just before it as its base, so keep the order
    // when inserting a controller.
    r.add<OneWaySemaphoreSystem, SemaphoreSystem>("OneWaySemaphoreSystem");
    r.add<StandardSemaphoreSystem, OneWaySemaphoreSystem>("StandardSemaphoreSystem");
    r.add<TogetherArrowSemaphoreSystem, StandardSemaphoreSystem>("TogetherArrowSemaphoreSystem");
    // Sits directly on Behaviour, outside the SemaphoreSystem chain above.
    r.add<TSemaphoreSystem, Behaviour>("TSemaphoreSystem");
    r.add<SemaphoreMovementSide, Behaviour>("SemaphoreMovementSide");
    r.add<NPCStats, Behaviour>("NPCStats");
}

}  // namespace hp
