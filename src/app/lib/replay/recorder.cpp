/*
 * Gathers the input noted between two frame ends into one frame of a recording; begin has to come
 * first, since note and frame_end do nothing without an attempt under way.
 */
#include "app/lib/replay/recorder.hpp"

#include "platform/engine/engine.hpp"

namespace hp::replay {

void Recorder::begin(AttemptStart start) {
    current_ = Recording{std::move(start), {}, {}};
    pending_.clear();
}

void Recorder::note(ReplayEvent event) {
    if (current_) pending_.push_back(event);
}

void Recorder::frame_end() {
    if (!current_) return;
    current_->frames.push_back({engine_.unscaled_delta_time(), std::move(pending_)});
    pending_.clear();
}

// Needs an attempt under way, as current_ is read untested. Input noted after the last frame end
// is dropped.
Recording Recorder::finish(AttemptEnd end) {
    Recording done = std::move(*current_);
    current_.reset();
    pending_.clear();
    done.end = std::move(end);
    return done;
}

void note_input(Engine& engine, ReplayEvent event) {
    if (Recorder* r = engine.find_service<Recorder>()) r->note(event);
}

}  // namespace hp::replay
