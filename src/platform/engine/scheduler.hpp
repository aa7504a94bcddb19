#pragma once

#include <cstdint>
#include <exception>
#include <string>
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
        // A sequence waits for one thing at a time; its wait began here.
        std::uint64_t wait_order = 0;  // for the resumption order
        std::uint64_t wait_frame = 0;  // never resumes in this frame
    };
    // A waiting sequence, stale once its slot's generation moves on.
    struct Waiter {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    // Kept small (16 bytes) because resuming many sequences is mostly heap work.
    struct Timed {
        double due;  // game time at which the wait ends
        Waiter who;
    };
    struct Ready {
        std::uint64_t order;
        Waiter who;
    };

    // Runs the sequence up to its next wait. One that throws ends: resume
    // passes the exception on, resume_queued logs it with the sequence's owner.
    void resume(Waiter w);
    void resume_queued(Waiter w);
    std::exception_ptr resume_caught(Waiter w, std::string* owner = nullptr);
    void release(std::uint32_t slot);
    bool stale(Waiter w) const {
        const Slot& s = slots_[w.slot];
        return !s.live || s.generation != w.generation;
    }
    Waiter begin_wait(std::uint32_t slot);
    void push_timed(const Timed& t);
    void pop_timed();

    Engine& engine_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
    std::uint64_t next_order_ = 0;
    std::vector<Timed> timed_;  // min-heap by due time
    std::vector<Timed> held_;
    std::vector<Waiter> frame_waits_;
    std::vector<Ready> ready_;
    std::vector<Waiter> eof_waiting_;  // for the next step 8
    std::vector<Waiter> eof_running_;
};

}  // namespace hp
