#pragma once

namespace hp {

class Engine;

// Makes the rigid body of the truck (the first active object tagged "Player")
// kinematic, so that physics no longer moves it. Nothing without a truck.
void freeze_player(Engine& engine);

}  // namespace hp
