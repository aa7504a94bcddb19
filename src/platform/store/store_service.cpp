/*
 * Decides when unsaved changes go to the backend and keeps repeated failures from filling the log.
 * Checkpoints, overdue frame ends and the replacement of the store go through commit_now, which
 * saves, logs and restarts or clears the waiting time. The destructor saves directly instead, so
 * it logs a failure even if the same cause was logged before.
 */
#include "platform/store/store_service.hpp"

#include <string>
#include <utility>

#include "platform/engine/app.hpp"

namespace hp {

namespace {

std::string_view checkpoint_name(Checkpoint why) {
    switch (why) {
        case Checkpoint::SceneLoad:
            return "scene load";
        case Checkpoint::Pause:
            return "pause";
        case Checkpoint::FocusLost:
            return "focus lost";
        case Checkpoint::Quit:
            return "quit";
    }
    return "checkpoint";
}

}  // namespace

StoreService::StoreService(Engine& engine)
    : engine_(engine), clock_([] { return std::chrono::steady_clock::now(); }) {}

StoreService::~StoreService() {
    // Building the log text can throw, and an exception that leaves a destructor ends the program.
    try {
        if (const SaveResult r = store_.save(); !r.ok()) {
            engine_.log().write("save store: " + std::to_string(r.changes) +
                                " change(s) could not be saved before exit (" + r.reason + ")");
        }
    } catch (...) {
        // Out of memory at shutdown: nothing more can be done.
    }
}

void StoreService::replace(SaveStore store) {
    // Must come before the assignment, which gives up the old store and whatever it still holds
    // unsaved.
    commit_now("save store replaced");
    store_ = std::move(store);
    waiting_since_.reset();
    logged_ = SaveFailure::None;
}

SaveResult StoreService::commit_now(std::string_view why) {
    SaveResult r = store_.save();
    if (r.status == SaveResult::Status::Failed) {
        if (r.failure != logged_) {
            engine_.log().write("save store: could not save " + std::to_string(r.changes) +
                                " change(s) at " + std::string(why) + " (" + r.reason +
                                "); they stay in memory and are saved at the next checkpoint");
            logged_ = r.failure;
        }
        // Restarting the wait spaces out the timed retries: after a failure at 10.0 s the next one
        // comes at the first frame end past 12.0 s, not at the next frame.
        waiting_since_ = clock_();
        return r;
    }
    if (r.status == SaveResult::Status::Saved && logged_ != SaveFailure::None) {
        engine_.log().write("save store: saving works again; " + std::to_string(r.changes) +
                            " change(s) saved at " + std::string(why));
    }
    logged_ = SaveFailure::None;
    waiting_since_.reset();
    return r;
}

void StoreService::checkpoint(Checkpoint why) {
    if (store_.unsaved_changes() > 0) commit_now(checkpoint_name(why));
}

void StoreService::frame_end() {
    if (store_.unsaved_changes() == 0) {
        // A save may have happened since the last frame end, and the old start time must not count
        // against the next change.
        waiting_since_.reset();
        return;
    }
    // The game asked to quit during this frame: the front end ends after it.
    if (const App* app = engine_.find_service<App>(); app != nullptr && app->quit_requested()) {
        checkpoint(Checkpoint::Quit);
        return;
    }
    const auto now = clock_();
    // The first frame end with changes only notes the time, and later changes do not extend the
    // wait: noted at 5.0 s, they are saved at the first frame end past 7.0 s.
    if (!waiting_since_) {
        waiting_since_ = now;
        return;
    }
    if (now - *waiting_since_ > kMaxWait) commit_now("2 s of unsaved changes");
}

}  // namespace hp
