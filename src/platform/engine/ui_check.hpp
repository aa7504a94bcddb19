#pragma once

#include <string>
#include <vector>

namespace hp {

class Engine;

// Checks of the UI of the scene that is loaded, as a player meets it, for
// tests and level-design tools. Each returns one line per problem, naming
// the objects by path; none when all is well.

// Every active, interactable Button with a rectangle of its own: a click at
// its centre must reach it, unless a blocker covers it there (a dialog's
// backdrop, a lock), where the routing stops the click and nothing reacts.
// Reported: a button whose centre another control takes, or that a click
// cannot reach at all (off the screen, or nothing there), and a blocked
// button that the routing would still hand the press to.
std::vector<std::string> unreachable_buttons(const Engine& engine);

// The rectangles of the controls a click reaches now (an active Button,
// EventTrigger, Slider or InputField whose centre a click reaches), at the
// engine's present screen size: two of them that overlap, and one that
// leaves the screen. A control inside another (its parent or further up)
// may lie over it, and so may any control drawn after a drag area (an
// EventTrigger with `dragArea`): the area lies under the buttons on purpose.
// A drag area drawn over a control is reported as any overlap.
std::vector<std::string> layout_problems(const Engine& engine);

}  // namespace hp
