#pragma once

namespace hp {

class Engine;

// The graphics quality levels the menus offer, by the engine's index.
enum class QualityChoice { Low = 0, Medium = 1, High = 2 };

// Puts the level in force at once, for the rest of the run.
void choose_quality(Engine& engine, QualityChoice level);

}  // namespace hp
