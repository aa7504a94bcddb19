#pragma once

namespace hp {

class Collider;
class GameObject;

// What both hitch triggers do when the other end of a hitch arrives: the
// vehicle controller on the arriving collider's object or its parents, if
// any, is sent with "AttachTrailer" to the root object of `self` (the
// trailer). Nothing needs to receive it.
void send_attach_trailer(GameObject& self, const Collider& arriving);

}  // namespace hp
