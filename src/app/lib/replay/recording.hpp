#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/store/store_value.hpp"

namespace hp::replay {

// The pedals and steering handed to the truck's controller before a frame.
struct DriveInput {
    float throttle = 0;
    float steer = 0;
    bool hand_brake = false;
};
// A pointer press or release at a screen point (the mouse, pointer 0).
struct PointerInput {
    bool down = false;
    float x = 0, y = 0;
};
// The pilot took the truck over: the player's input was switched off.
struct TakeOver {};

using ReplayEvent = std::variant<DriveInput, PointerInput, TakeOver>;

// One frame: its duration and the input handed to the engine before it.
struct ReplayFrame {
    double dt = 0;
    std::vector<ReplayEvent> events;
};

// Everything the engine holds at an attempt's start that the attempt's
// course depends on, besides the content itself.
struct AttemptStart {
    std::string build;       // the build that made the recording
    std::string scene;       // the scene loaded at the start
    std::string scene_file;  // the file it was read from, when not a content scene
    std::int32_t level = 0;
    std::optional<std::uint32_t> spawn;  // the spawn point asked for
    std::vector<std::pair<std::string, StoreValue>> store;
    std::array<std::uint64_t, 4> random{};
    double time = 0, unscaled_time = 0, time_scale = 1, accumulator = 0;
    std::uint64_t frame_count = 0;
};

// How the attempt ended, to compare a replay with.
struct AttemptEnd {
    std::string result;
    std::uint64_t checksum = 0;
};

struct Recording {
    AttemptStart start;
    std::vector<ReplayFrame> frames;
    AttemptEnd end;
};

}  // namespace hp::replay
