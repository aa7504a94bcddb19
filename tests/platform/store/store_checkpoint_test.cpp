// The store's own checkpoints: commits the game code never asks for.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store_service.hpp"

namespace hp {
namespace {

using namespace std::chrono_literals;

// Counts commits; fails with a given cause while told to.
class CountingBackend final : public StoreBackend {
  public:
    struct State {
        int commits = 0;
        int committed = 0;  // successful ones
        SaveFailure fail = SaveFailure::None;
    };
    explicit CountingBackend(State& state) : state_(state) {}
    std::vector<StoreEntry> load() override { return {}; }
    CommitResult commit(const StoreChanges&) override {
        ++state_.commits;
        if (state_.fail != SaveFailure::None)
            return {state_.fail, std::string(hp::describe(state_.fail)) + ": injected"};
        ++state_.committed;
        return {};
    }
    std::string describe() const override { return "counting"; }

  private:
    State& state_;
};

class StoreCheckpoints : public ::testing::Test {
  protected:
    StoreCheckpoints() {
        engine_.register_scene("A", [](Engine& e) { e.create_object("a"); });
        service().replace(SaveStore(std::make_unique<CountingBackend>(state_)));
        service().set_clock([this] { return now_; });
        engine_.load_scene_now("A");
        state_ = {};
    }
    StoreService& service() { return engine_.service<StoreService>(); }
    SaveStore& store() { return service().store(); }
    // One frame after `real` of wall-clock time.
    void frame_after(std::chrono::milliseconds real) {
        now_ += real;
        engine_.frame(0.02);
    }
    int log_lines_with(std::string_view text) {
        int n = 0;
        for (const auto& l : engine_.log().lines()) n += l.find(text) != std::string::npos;
        return n;
    }

    CountingBackend::State state_;
    std::chrono::steady_clock::time_point now_{};
    Engine engine_;
};

TEST_F(StoreCheckpoints, ChangedKeysWaitAtMostTwoRealSeconds) {
    frame_after(0ms);
    EXPECT_EQ(state_.commits, 0);  // nothing changed: no transaction at all
    store().set_int("Coins", 5);
    frame_after(0ms);     // the change is seen at this frame's end
    frame_after(1900ms);  // 1.9 s: still waiting
    EXPECT_EQ(state_.commits, 0);
    frame_after(200ms);  // 2.1 s
    EXPECT_EQ(state_.commits, 1);
    EXPECT_EQ(store().unsaved_changes(), 0u);
    frame_after(5000ms);
    EXPECT_EQ(state_.commits, 1);
}

TEST_F(StoreCheckpoints, SceneLoadPauseAndQuitCommitAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> act;
    };
    const Case cases[] = {
        {"scene load", [](Engine& e) { e.load_scene_now("A"); }},
        {"scene load at step 1",
         [](Engine& e) {
             e.load_scene("A");
             e.frame(0.02);
         }},
        {"pause", [](Engine& e) { e.set_time_scale(0); }},
        {"focus lost", [](Engine& e) { e.checkpoint(Checkpoint::FocusLost); }},
        {"quit, at the end of its frame",
         [](Engine& e) {
             e.service<App>().quit();
             e.frame(0.02);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.set_time_scale(1);
        store().set_int("Coins", state_.commits + 100);
        const int before = state_.commits;
        c.act(engine_);
        EXPECT_EQ(state_.commits, before + 1);
        EXPECT_EQ(store().unsaved_changes(), 0u);
    }
    // Time that is already stopped does not stop again.
    engine_.set_time_scale(0);
    store().set_int("Coins", 1);
    engine_.set_time_scale(0);
    EXPECT_EQ(store().unsaved_changes(), 1u);
}

TEST_F(StoreCheckpoints, FailureLoggedOncePerCauseRetried2sLater) {
    state_.fail = SaveFailure::DiskFull;
    store().set_int("Coins", 1);
    engine_.set_time_scale(0);  // pause: the first try
    EXPECT_EQ(state_.commits, 1);
    EXPECT_EQ(log_lines_with("disk full"), 1);
    engine_.set_time_scale(1);

    store().set_int("LevelXP", 2);  // more changes while the disk is full
    frame_after(1000ms);
    EXPECT_EQ(state_.commits, 1);  // the retry waits 2 s
    frame_after(1100ms);
    EXPECT_EQ(state_.commits, 2);
    frame_after(2100ms);
    EXPECT_EQ(state_.commits, 3);
    EXPECT_EQ(log_lines_with("disk full"), 1);  // the same cause: no new line

    state_.fail = SaveFailure::IoError;
    frame_after(2100ms);
    EXPECT_EQ(log_lines_with("disk I/O error"), 1);  // a new cause: one line

    state_.fail = SaveFailure::None;  // space is back
    frame_after(2100ms);
    EXPECT_EQ(state_.committed, 1);
    EXPECT_EQ(store().unsaved_changes(), 0u);
    EXPECT_EQ(log_lines_with("saving works again; 2 change(s) saved"), 1);

    state_.fail = SaveFailure::DiskFull;  // full again later: logged again
    store().set_int("Coins", 3);
    engine_.checkpoint(Checkpoint::FocusLost);
    EXPECT_EQ(log_lines_with("disk full"), 2);
    EXPECT_EQ(store().get_int("Coins"), 3);  // never dropped
}

}  // namespace
}  // namespace hp
