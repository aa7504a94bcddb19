#pragma once

namespace hp {

// One frame's cost in wall-clock seconds. `simulation` is the frame without
// its physics step; `render` is what the front end reported for drawing it.
struct FrameSample {
    double interval = 0;  // the frame's real duration (the dt it was run with)
    double simulation = 0;
    double physics = 0;
    double render = 0;
};

}  // namespace hp
