#pragma once

#include <string>

#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// The frame counter and graph of the snapshot's stats, in the top left
// corner, while the stats are shown: frames per second and the mean frame time split into
// simulation, physics and rendering, over a graph of the recorded frames (newest on the right),
// each a column of its three parts stacked in their colours (simulation blue, physics orange,
// rendering green), with a line at 1/60 s; the graph's height is 33 ms or the slowest recorded
// frame.
void add_frame_graph(FrameSnapshot& frame);

// The counter's two text lines.
std::string frame_counter_text(const SnapshotStats& stats);

}  // namespace hp::frontend
