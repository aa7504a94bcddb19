#include "platform/engine/scheduler.hpp"

#include <algorithm>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/callback_queue.hpp"
#include "platform/engine/engine.hpp"

namespace hp {

namespace {
// Absorbs rounding in summed time: ten steps of 0.1 add up to 0.9999999999999999, which still
// meets a wait due at 1.0.
constexpr double kTimeTolerance = 1e-9;
// Min-heap by due time. Ties need no order here: everything due is taken out
// and sorted by when its wait began.
bool later(const auto& a, const auto& b) {
    // The standard heap functions keep the greatest element in front, so comparing with > puts the
    // earliest due time there.
    return a.due > b.due;
}
}  // namespace

bool SequenceHandle::running() const {
    return scheduler_ && scheduler_->running(slot_, generation_);
}
void SequenceHandle::stop() {
    if (scheduler_) scheduler_->stop(slot_, generation_);
}

namespace detail {
void SecondsAwait::await_suspend(Sequence::Handle h) const {
    h.promise().scheduler->wait_seconds(h.promise().slot, seconds);
}
void NextFrameAwait::await_suspend(Sequence::Handle h) const {
    h.promise().scheduler->wait_next_frame(h.promise().slot);
}
void EndOfFrameAwait::await_suspend(Sequence::Handle h) const {
    h.promise().scheduler->wait_end_of_frame(h.promise().slot);
}
}  // namespace detail

Scheduler::~Scheduler() {
    clear();
}

SequenceHandle Scheduler::start(Behaviour& owner, Sequence sequence) {
    // The scheduler owns the coroutine frame from here on, and release(slot) destroys it.
    Sequence::Handle h = sequence.release();
    if (!h) return {};
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.handle = h;
    s.owner = &owner;
    s.live = true;
    s.running = false;
    s.stop_requested = false;
    ++live_;
    // Must be set before the first resume, as the body may wait at once and the awaitables read
    // both from the promise.
    h.promise().scheduler = this;
    h.promise().slot = slot;
    // Copied before resuming: the body may start sequences and grow slots_, which invalidates s.
    // If it finishes right away the generation moves on, and the returned handle reads as not
    // running.
    std::uint32_t gen = s.generation;
    resume(Waiter{slot, gen});
    return SequenceHandle{this, slot, gen};
}

// A sequence with a stop requested counts as ended although its frame still exists, so a second
// stop() does nothing.
bool Scheduler::running(std::uint32_t slot, std::uint32_t generation) const {
    return slot < slots_.size() && slots_[slot].live && slots_[slot].generation == generation &&
           !slots_[slot].stop_requested;
}

void Scheduler::stop(std::uint32_t slot, std::uint32_t generation) {
    if (!running(slot, generation)) return;
    Slot& s = slots_[slot];
    if (s.running) {
        // It is stopping itself (or its owner) from inside: the frame goes once it suspends.
        s.stop_requested = true;
        return;
    }
    release(slot);
}

void Scheduler::stop_all(Behaviour& owner) {
    owner.stop_all_sequences();
}

void Scheduler::release(std::uint32_t slot) {
    Slot& s = slots_[slot];
    Sequence::Handle h = s.handle;
    s.handle = {};
    s.owner = nullptr;
    s.live = false;
    s.running = false;
    s.stop_requested = false;
    // Makes every queued waiter and handle for this run stale before the slot can be reused.
    ++s.generation;
    --live_;
    free_.push_back(slot);
    // Comes last and uses the local copy, because destructors in the frame may call back into the
    // scheduler, which by then sees a free slot.
    if (h) h.destroy();
}

void Scheduler::clear() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].live) {
            // A running frame cannot be destroyed under itself; resume() releases it once control
            // returns there.
            if (slots_[i].running)
                slots_[i].stop_requested = true;
            else
                release(i);
        }
    // ready_ and eof_running_ are left alone because a pass may be iterating them; resume() skips
    // their entries, now stale or flagged.
    timed_.clear();
    frame_waits_.clear();
    eof_waiting_.clear();
}

void Scheduler::resume(Waiter w) {
    if (std::exception_ptr fault = resume_caught(w)) std::rethrow_exception(fault);
}

void Scheduler::resume_queued(Waiter w) {
    // The sequence that threw has ended; the rest of the queue goes on.
    std::string owner;
    if (std::exception_ptr fault = resume_caught(w, &owner))
        log_callback_fault(engine_.log(), "sequence of " + owner, fault);
}

std::exception_ptr Scheduler::resume_caught(Waiter w, std::string* owner) {
    const std::uint32_t slot = w.slot;
    if (slot >= slots_.size()) return {};
    Slot& s = slots_[slot];
    if (!s.live || s.generation != w.generation || s.stop_requested) return {};
    s.running = true;
    Sequence::Handle h = s.handle;
    try {
        h.resume();
    } catch (...) {
        Slot& failed = slots_[slot];  // slots_ may have grown during the resumption
        if (owner) *owner = failed.owner ? owner_name(*failed.owner) : "a destroyed behaviour";
        failed.running = false;
        release(slot);
        return std::current_exception();
    }
    Slot& after = slots_[slot];
    after.running = false;
    if (after.stop_requested || h.done()) release(slot);
    return {};
}

void Scheduler::push_timed(const Timed& t) {
    timed_.push_back(t);
    std::push_heap(timed_.begin(), timed_.end(), [](auto& a, auto& b) { return later(a, b); });
}

void Scheduler::pop_timed() {
    std::pop_heap(timed_.begin(), timed_.end(), [](auto& a, auto& b) { return later(a, b); });
    timed_.pop_back();
}

Scheduler::Waiter Scheduler::begin_wait(std::uint32_t slot) {
    Slot& s = slots_[slot];
    // The order number sorts waits that come due together; the frame number keeps a wait from
    // ending in the frame it began.
    s.wait_order = next_order_++;
    s.wait_frame = engine_.frame_count();
    return Waiter{slot, s.generation};
}

void Scheduler::wait_seconds(std::uint32_t slot, double seconds) {
    // Zero or negative seconds still last until a later frame, because resume_waits holds back
    // waits begun in the current one.
    push_timed(Timed{engine_.time() + seconds, begin_wait(slot)});
}

void Scheduler::wait_next_frame(std::uint32_t slot) {
    frame_waits_.push_back(begin_wait(slot));
}

void Scheduler::wait_end_of_frame(std::uint32_t slot) {
    // Step 8 takes the list as it stands when it begins, so a wait begun during
    // or after step 8 (or between frames) lands in the next frame's list.
    eof_waiting_.push_back(begin_wait(slot));
}

void Scheduler::resume_waits() {
    const double now = engine_.time();
    const std::uint64_t frame = engine_.frame_count();
    // ready_ is empty here unless the log failed during the last run: those
    // sequences were due earlier and go first.
    held_.clear();
    while (!timed_.empty() && timed_.front().due <= now + kTimeTolerance) {
        Timed t = timed_.front();
        pop_timed();
        if (stale(t.who)) continue;
        const Slot& s = slots_[t.who.slot];
        if (s.wait_frame >= frame)
            held_.push_back(t);  // began this frame: never resumes in it
        else
            ready_.push_back(Ready{s.wait_order, t.who});
    }
    for (const Timed& t : held_) push_timed(t);
    std::size_t kept = 0;
    for (const Waiter& w : frame_waits_) {
        if (stale(w)) continue;
        const Slot& s = slots_[w.slot];
        if (s.wait_frame < frame)
            ready_.push_back(Ready{s.wait_order, w});
        else
            frame_waits_[kept++] = w;
    }
    frame_waits_.resize(kept);
    std::sort(ready_.begin(), ready_.end(),
              [](const Ready& a, const Ready& b) { return a.order < b.order; });
    run_queue(
        ready_, engine_.log(), [this](const Ready& r) { resume_queued(r.who); },
        [](const Ready&) { return std::string("a sequence"); });
}

void Scheduler::resume_end_of_frame() {
    // Those left from a run the log cut short go first.
    eof_running_.insert(eof_running_.end(), eof_waiting_.begin(), eof_waiting_.end());
    eof_waiting_.clear();
    run_queue(
        eof_running_, engine_.log(), [this](const Waiter& w) { resume_queued(w); },
        [](const Waiter&) { return std::string("a sequence"); });
}

void Scheduler::end_frame() {
    // Stale entries of stopped sequences leave the heap when their time comes;
    // drop them early if they pile up.
    if (timed_.size() > 64 && timed_.size() > 2 * live_) {
        // With 10 live sequences the sweep starts at 65 entries, with 40 at 81.
        std::erase_if(timed_, [this](const Timed& t) { return stale(t.who); });
        // Erasing from the middle breaks the heap order that push_timed and pop_timed rely on.
        std::make_heap(timed_.begin(), timed_.end(), [](auto& a, auto& b) { return later(a, b); });
    }
}

}  // namespace hp
