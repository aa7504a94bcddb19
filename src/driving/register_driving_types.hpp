#pragma once

namespace hp {

class TypeRegistry;

// The driving behaviours.
void register_driving_types(TypeRegistry& registry);

}  // namespace hp
