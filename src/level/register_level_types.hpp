#pragma once

namespace hp {

class TypeRegistry;

// The parking judge and its triggers and sensors, level selection and
// loading, and the finish, failure and pause flows. Needs the state types.
void register_level_types(TypeRegistry& registry);

}  // namespace hp
