#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/frame_sample.hpp"
#include "platform/engine/service.hpp"

namespace hp {

class Engine;

// The last kHistory frames' costs, for the frame counter and graph. It
// exists only once something asks for it (the front end), and only reads
// clocks: a frame runs the same with or without it.
class FrameStats final : public Service {
  public:
    static constexpr std::size_t kHistory = 120;

    explicit FrameStats(Engine& engine) : engine_(engine) {}

    // Frames recorded, at most kHistory; sample(0) is the newest.
    std::size_t size() const { return count_; }
    const FrameSample& sample(std::size_t age) const;
    // Frames per second over the recorded frames (0 before any).
    double frames_per_second() const;
    // The mean of each part over the recorded frames.
    FrameSample average() const;

    // The front end's drawing time of the newest frame.
    void add_render_time(double seconds);
    // A frame's figures (frame_end records the engine's own).
    void record(const FrameSample& sample);

    // The counter and graph are drawn only when switched on.
    bool shown() const { return shown_; }
    void set_shown(bool on) { shown_ = on; }

    void frame_end() override;

  private:
    Engine& engine_;
    std::array<FrameSample, kHistory> ring_{};
    std::size_t next_ = 0, count_ = 0;
    bool shown_ = false;
};

}  // namespace hp
