#pragma once

namespace hp {

class TypeRegistry;

// Registers every engine and game type with the process's type registry,
// once; later calls do nothing. Scenes, scripts and bound calls need it.
void register_all_types();

}  // namespace hp
