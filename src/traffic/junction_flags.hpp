#pragma once

namespace hp {

class Collider;

// Sets the inside-junction flag of the AI car (collider tagged "Car") or AI
// cyclist ("Bcycle") found on the collider's object or its nearest parent
// that has one. Other tags, and tagged colliders without the agent, are
// ignored.
void set_vehicle_inside_junction(const Collider& other, bool inside);

}  // namespace hp
