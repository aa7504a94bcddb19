#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/sequence.hpp"

namespace hp {

class Behaviour;
class Engine;

// Runs timed sequences for one engine. Slots are reused with a generation
// count so that a stale handle or wait entry is recognised and skipped.
class Scheduler {
  public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceHandle start(Behaviour& owner, Sequence sequence);
    bool running(std::uint32_t slot, std::uint32_t generation) const;
    void stop(std::uint32_t slot, std::uint32_t generation);
    void stop_all(Behaviour& owner);
    void clear();

    // Frame steps 6 and 8, and the end of a frame.
    void resume_waits();
    void resume_end_of_frame();
    void end_frame();

    // Called by the awaitables.
    void wait_seconds(std::uint32_t slot, double seconds);
    void wait_next_frame(std::uint32_t slot);
    void wait_end_of_frame(std::uint32_t slot);

    std::size_t live_count() const { return live_; }

  private:
    struct Slot {
        Sequence::Handle handle;
        Behaviour* owner = nullptr;
        std::uint32_t generation = 1;
        bool live = false;
        bool running = false;
        bool stop_requested = false;
    };
    struct Wait {
        double due;           // game time at which the wait ends
        std::uint64_t order;  // when the wait began, for resumption order
        std::uint64_t frame;  // frame in which the wait began
        std::uint32_t slot;
        std::uint32_t generation;
    };

    void resume(std::uint32_t slot, std::uint32_t generation);
    void release(std::uint32_t slot);
    bool stale(const Wait& w) const {
        const Slot& s = slots_[w.slot];
        return !s.live || s.generation != w.generation;
    }
    void push_timed(const Wait& w);
    void pop_timed();

    Engine& engine_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
    std::uint64_t next_order_ = 0;
    std::vector<Wait> timed_;  // min-heap by due time
    std::vector<Wait> frame_waits_;
    std::vector<Wait> ready_;
    std::vector<Wait> held_;
    std::vector<Wait> eof_waiting_;  // for the next step 8
    std::vector<Wait> eof_running_;
};

}  // namespace hp
