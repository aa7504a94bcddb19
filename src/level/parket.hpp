#pragma once

#include "platform/engine/behaviour.hpp"

namespace hp {

// Placed on level objects by the scenes; it has no effect, all its hooks are empty.
class parket : public Behaviour {};

}  // namespace hp
