#pragma once

#include <optional>

#include "platform/engine/math.hpp"

namespace hp::web {

// What the game asks of the page around it (web/index.html, web/page.js).

// The page's device has a touch screen: the on-screen controls come first.
bool page_has_touch();
// The latest reading of the phone's motion sensor as the engine's tilt input
// (in g, x to the right of the screen, y up it, z out of it); none before the
// first reading or without a sensor.
std::optional<Vec3> page_tilt();
// The first frame is about to be drawn: the page takes its loading bar away.
void page_ready();
// Writes the save folder to the browser's persistent storage (IndexedDB).
// A write asked for while one is running follows it.
void sync_save();

}  // namespace hp::web
