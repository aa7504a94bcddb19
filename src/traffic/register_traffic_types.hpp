#pragma once

namespace hp {

class TypeRegistry;

// The signal heads, controllers and stop zones. Needs the core, engine
// component and population types.
void register_traffic_types(TypeRegistry& registry);

}  // namespace hp
