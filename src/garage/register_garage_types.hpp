#pragma once

namespace hp {

class TypeRegistry;

// The truck catalog, parts shop, part catalogs, paint, plate, upgrades and horn.
void register_garage_types(TypeRegistry& registry);

}  // namespace hp
