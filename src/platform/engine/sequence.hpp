#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace hp {

class Scheduler;

// A timed sequence: a coroutine owned by a behaviour. Create one by calling a
// member function that returns Sequence, and run it with
// Behaviour::start_sequence, which runs it at once up to its first wait.
class Sequence {
  public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint32_t slot = 0;

        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

// Names a running sequence; stale once it finishes or is stopped.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    SequenceHandle(Scheduler* s, std::uint32_t slot, std::uint32_t generation)
        : scheduler_(s), slot_(slot), generation_(generation) {}
    bool running() const;
    void stop();
    explicit operator bool() const { return running(); }
    bool operator==(const SequenceHandle&) const = default;

  private:
    Scheduler* scheduler_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

namespace detail {
struct SecondsAwait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrameAwait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrameAwait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes at step 6 of the first later frame whose game time has reached the
// start time + s; wait_seconds(0) waits one frame.
inline detail::SecondsAwait wait_seconds(double s) {
    return {s};
}
// Resumes at step 6 of the next frame.
inline detail::NextFrameAwait next_frame() {
    return {};
}
// Resumes at step 8 of this frame (of the next one when awaited after step 8).
inline detail::EndOfFrameAwait end_of_frame() {
    return {};
}

}  // namespace hp
