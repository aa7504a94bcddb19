#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/engine/service.hpp"
#include "platform/store/save_store.hpp"

namespace hp {

// The engine's SaveStore: an empty memory store until the runner or the game
// installs a file-backed one.
//
// Besides the saves the game asks for, it commits at checkpoints the game
// does not see, so that a crash loses at most a moment of play: at every
// scene load, when the game pauses or the window loses focus, at the end of
// the frame in which the game asked to quit, and at the end of a frame in
// which changed keys have waited more than 2 s of real time. A failed commit is logged once per
// cause; the changes stay in memory and go with the next checkpoint (a timed retry waits 2 s
// again).
class StoreService : public Service {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kMaxWait{2000};

    explicit StoreService(Engine& engine);
    ~StoreService() override;  // a last save, logged when it fails
    StoreService(const StoreService&) = delete;
    StoreService& operator=(const StoreService&) = delete;

    SaveStore& store() { return store_; }
    // Saves the old store (logging a failure), then uses the new one.
    void replace(SaveStore store);

    // Commits what is unsaved now; `why` names the checkpoint in a log line.
    SaveResult commit_now(std::string_view why);

    void checkpoint(Checkpoint why) override;
    void frame_end() override;

    // The real-time clock of the 2 s rule (steady_clock unless a test sets one).
    void set_clock(Clock clock) { clock_ = std::move(clock); }

  private:
    Engine& engine_;
    SaveStore store_ = SaveStore::memory();
    Clock clock_;
    // When the frame ends first saw unsaved changes (or a commit last failed).
    std::optional<std::chrono::steady_clock::time_point> waiting_since_;
    SaveFailure logged_ = SaveFailure::None;  // the cause last logged, until a save works
};

inline SaveStore& save_store(Engine& engine) {
    return engine.service<StoreService>().store();
}

}  // namespace hp
