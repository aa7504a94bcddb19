/*
 * Keeps recent frames' costs in a ring and derives rates and means from it. At frame end the
 * engine's timing becomes one sample, which replaces the oldest once the ring is full. Drawing
 * time is added afterwards to that newest entry, so it must arrive before the next sample is
 * recorded.
 */
#include "platform/engine/frame_stats.hpp"

#include <chrono>

#include "platform/engine/engine.hpp"

namespace hp {

const FrameSample& FrameStats::sample(std::size_t age) const {
    static const FrameSample kNone{};
    if (age >= count_) return kNone;
    // next_ is the slot written next, so the newest sample lies just before it. Adding kHistory
    // first keeps the unsigned sum from wrapping: next_ 0 and age 0 read slot 119.
    return ring_[(next_ + kHistory - 1 - age) % kHistory];
}

double FrameStats::frames_per_second() const {
    double total = 0;
    for (std::size_t i = 0; i < count_; ++i) total += sample(i).interval;
    return total > 0 ? static_cast<double>(count_) / total : 0;
}

FrameSample FrameStats::average() const {
    FrameSample sum;
    if (count_ == 0) return sum;
    for (std::size_t i = 0; i < count_; ++i) {
        const FrameSample& s = sample(i);
        sum.interval += s.interval;
        sum.simulation += s.simulation;
        sum.physics += s.physics;
        sum.render += s.render;
    }
    const double n = static_cast<double>(count_);
    return {sum.interval / n, sum.simulation / n, sum.physics / n, sum.render / n};
}

void FrameStats::add_render_time(double seconds) {
    if (count_ > 0) ring_[(next_ + kHistory - 1) % kHistory].render += seconds;
}

void FrameStats::record(const FrameSample& s) {
    ring_[next_] = s;
    next_ = (next_ + 1) % kHistory;
    if (count_ < kHistory) ++count_;
}

void FrameStats::frame_end() {
    const Engine::FrameTiming& t = engine_.frame_timing();
    const double total =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t.begun).count();
    FrameSample s;
    s.interval = engine_.unscaled_delta_time();
    s.physics = t.physics_seconds;
    // What physics left of the total, held at 0 rather than going negative.
    s.simulation = total > s.physics ? total - s.physics : 0;
    record(s);
}

}  // namespace hp
