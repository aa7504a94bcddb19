#pragma once

namespace hp {

class TypeRegistry;

// The advertising stand-in's scene-facing types.
void register_ad_platform_types(TypeRegistry& registry);

}  // namespace hp
