// Timed sequences: when each kind of wait resumes, stopping, ownership.

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace hp::test {
namespace {

// Runs coroutine sequences on probes and checks, through journal lines and frame numbers, in which
// frame and at which point of it each wait resumes. A sequence runs inside start_sequence up to
// its first wait, and the scheduler then resumes it after the updates or at the end of a frame.
// Stopping a sequence, deactivating or destroying its owner, or unloading the scene ends it and
// frees its locals. The scheduler's live count and counters raised by destructors show that
// nothing stays behind.
class SequenceTest : public EngineTest {
  protected:
    // Creates the object on the first call and returns the same probe later, so tests that build
    // their own objects get no Owner lines in the journal.
    Probe& owner() {
        if (!owner_) owner_ = &probe(object("Owner"));
        return *owner_;
    }

  private:
    Probe* owner_ = nullptr;
};

// wait_seconds resumes in the first frame whose time reached the start time +
// s (1e-9 tolerance), never in the frame the wait began.
TEST_F(SequenceTest, SecondsResumeInFirstFrameReachingTheTime) {
    struct Case {
        double dt;
        double seconds;
        int start_after_frames;  // the wait begins between frames
        std::uint64_t frame;     // the frame in which it resumes
    };
    // The frame follows from the start time plus the wait. For {0.25, 4.0, 3, 19} the wait begins
    // at 3 * 0.25 = 0.75 and is due at 4.75, which is 19 * 0.25. For {0.3, 1.0, 0, 4} three frames
    // reach only 0.9, so the fourth, at 1.2, resumes it.
    const Case cases[] = {
        {0.25, 1.0, 0, 4}, {0.3, 1.0, 0, 4},   {0.1, 0.8, 0, 8},  // 0.1 * 8 sums to 0.7999...
        {0.1, 1.0, 0, 10}, {0.25, 4.0, 3, 19}, {0.5, 0.0, 2, 3},  // zero waits one frame
        {2.0, 0.5, 1, 2},  {0.02, 0.0, 0, 1},
    };
    for (const Case& c : cases) {
        // A new engine for each case starts time and frame count at zero, which the expected frame
        // numbers rely on.
        Engine e;
        GameObject& o = e.create_object("O");
        Probe& p = o.add_component<Probe>(journal, "O");
        for (int i = 0; i < c.start_after_frames; ++i) e.frame(c.dt);
        std::vector<std::uint64_t> resumed;
        p.start_sequence(mark_frame_after(e, c.seconds, resumed));
        // The limit of 100 frames turns a wait that never resumes into a failed comparison instead
        // of an endless loop.
        for (int i = 0; i < 100 && resumed.empty(); ++i) e.frame(c.dt);
        EXPECT_EQ(resumed, std::vector<std::uint64_t>{c.frame})
            << "dt " << c.dt << " wait " << c.seconds << " from frame " << c.start_after_frames;
    }
}

// A 4-second wait begun in an update resumes after that later frame's updates.
TEST_F(SequenceTest, WaitBegunInUpdateResumesAfterUpdates) {
    // Owner is created before After, so its update runs first and the wait begins while After's
    // update is still to come.
    Probe& p = owner();
    GameObject& after = object("After");
    probe(after);
    double began = -1;
    p.on["update"] = [&] {
        // Frame 3 is at time 0.75, so four seconds are over at 4.75, in frame 4.75 / 0.25 = 19.
        if (engine.frame_count() == 3) {
            began = engine.time();
            p.start_sequence(scripted(journal, "wait", {secs(4)}));
        }
    };
    std::uint64_t resumed_in = 0;
    double resumed_at = 0;
    for (int i = 0; i < 40 && resumed_in == 0; ++i) {
        engine.frame(0.25);
        if (journal.count("wait.1")) {
            resumed_in = engine.frame_count();
            resumed_at = engine.time();
        }
    }
    EXPECT_DOUBLE_EQ(began, 0.75);
    EXPECT_EQ(resumed_in, 19u);
    EXPECT_DOUBLE_EQ(resumed_at, 4.75);
    // In that frame: both updates, then the sequence, then the late updates.
    Lines last(journal.lines().end() - 6, journal.lines().end());
    // The sequence has a single wait, so wait.1 and wait.end come from the same resumption with no
    // other line between them.
    EXPECT_EQ(last, (Lines{"Owner.update", "After.update", "wait.1", "wait.end",
                           "Owner.late_update", "After.late_update"}));
}

// Where each kind of wait begun at a given moment resumes: the sequence begins
// in the named hook of frame 1, or between frames 1 and 2.
TEST_F(SequenceTest, WaitKindsByWhereTheyBegin) {
    struct Case {
        const char* begin_in;  // hook of the owner, or "between"
        Wait wait;
        const char* resumes;  // "<frame>:<line just before the resumption>"
    };
    // A zero-second wait behaves like next_frame: both resume after the updates of the following
    // frame. End_of_frame resumes in the frame where it was awaited if step 8 is still ahead, and
    // in the next one otherwise.
    const Case cases[] = {
        {"between", next(), "2:Owner.update"},
        {"between", eof(), "2:Owner.late_update"},
        {"between", secs(0), "2:Owner.update"},
        {"start", next(), "2:Owner.update"},
        {"start", secs(0), "2:Owner.update"},
        {"start", eof(), "1:Owner.late_update"},
        {"fixed_update", eof(), "1:Owner.late_update"},
        {"update", next(), "2:Owner.update"},
        {"update", secs(0), "2:Owner.update"},
        {"update", eof(), "1:Owner.late_update"},
        {"late_update", next(), "2:Owner.update"},
        {"late_update", eof(), "1:s.begin"},  // step 7 begins it, step 8 ends it
    };
    for (const Case& c : cases) {
        Journal j;
        Engine e;
        Probe& p = e.create_object("O").add_component<Probe>(j, "Owner");
        const std::string_view where = c.begin_in;
        if (where != "between")
            p.on[c.begin_in] = [&] {
                // These hooks can run again in later frames, so the check keeps a second sequence
                // from starting and confusing the search for s.1.
                if (e.frame_count() == 1) p.start_sequence(scripted(j, "s", {c.wait}));
            };
        std::string resumed;
        for (int frame = 1; frame <= 3 && resumed.empty(); ++frame) {
            e.frame(0.02);
            const auto& lines = j.lines();
            // Starts at 1 because the line before the match is read. Nothing is lost, since
            // s.begin always comes ahead of s.1.
            for (std::size_t k = 1; k < lines.size() && resumed.empty(); ++k)
                if (lines[k] == "s.1")
                    resumed = std::to_string(e.frame_count()) + ":" + lines[k - 1];
            // Placed after the frame and the search, so the sequence begins between frames 1 and
            // 2.
            if (where == "between" && frame == 1) p.start_sequence(scripted(j, "s", {c.wait}));
        }
        EXPECT_EQ(resumed, c.resumes) << "begun in " << c.begin_in << ", kind " << c.wait.kind;
    }
}

// end_of_frame awaited at step 8 or after step 9 resumes at step 8 of the next frame.
TEST_F(SequenceTest, EndOfFrameAwaitedLateWaitsForTheNextFrame) {
    Probe& p = owner();
    frames(1);
    journal.clear();
    // Awaited at step 8: a sequence that awaits end_of_frame twice.
    p.start_sequence(scripted(journal, "twice", {eof(), eof()}));
    auto& hook = engine.install_service(std::make_unique<FrameEndHook>());
    // The action runs at the end of every frame, and without this flag each one would start
    // another after9 sequence.
    bool armed = true;
    hook.action = [&] {
        if (armed) p.start_sequence(scripted(journal, "after9", {eof()}));
        armed = false;
    };
    frames(1);
    // Begun between frames, twice gets its first end_of_frame at step 8 of this frame. The second
    // is awaited during that same step and must wait a frame, or a loop of such waits would never
    // let the frame finish.
    EXPECT_EQ(take(), (Lines{"twice.begin", "Owner.fixed_update", "Owner.update",
                             "Owner.late_update", "twice.1", "after9.begin"}));
    frames(1);
    // Both sequences resume at step 8, twice first because its wait began before after9 was
    // started.
    EXPECT_EQ(take(), (Lines{"Owner.fixed_update", "Owner.update", "Owner.late_update", "twice.2",
                             "twice.end", "after9.1", "after9.end"}));
}

// Time scale 0: game time and physics stop, frames and unscaled time go on.
TEST_F(SequenceTest, TimeScaleZeroFreezesWaitsAndPhysics) {
    FakePhysics& physics = install_physics();
    Probe& p = owner();
    frames(1);
    // Begins at time 0.02 after one default frame, so it is due at 0.52 in game time.
    p.start_sequence(scripted(journal, "wait", {secs(0.5)}));
    engine.set_time_scale(0);
    int steps = physics.steps;
    auto frame_before = engine.frame_count();
    double time_before = engine.time();
    frames(100, 0.1);
    EXPECT_EQ(physics.steps, steps);
    EXPECT_EQ(journal.count("wait.1"), 0u);
    EXPECT_EQ(engine.frame_count(), frame_before + 100);
    EXPECT_DOUBLE_EQ(engine.time(), time_before);
    // One frame of 0.02 before the pause plus 100 frames of 0.1 during it.
    EXPECT_NEAR(engine.unscaled_time(), 10.02, 1e-9);
    EXPECT_DOUBLE_EQ(engine.delta_time(), 0);
    EXPECT_DOUBLE_EQ(engine.unscaled_delta_time(), 0.1);
    // Updates still run while paused.
    EXPECT_EQ(journal.count("Owner.update"), 101u);
    // The single fixed update dates from the frame before the pause.
    EXPECT_EQ(journal.count("Owner.fixed_update"), 1u);
    // A zero wait still ends at the next frame while paused.
    p.start_sequence(scripted(journal, "zero", {secs(0)}));
    frames(1, 0.1);
    EXPECT_EQ(journal.count("zero.1"), 1u);

    engine.set_time_scale(1);
    // Game time climbs from 0.02 to 0.42 in four frames, still short of 0.52. The fifth frame
    // reaches it.
    frames(4, 0.1);
    EXPECT_EQ(journal.count("wait.1"), 0u);
    frames(1, 0.1);
    EXPECT_EQ(journal.count("wait.1"), 1u);
    // Five frames of 0.1 make 0.5 seconds of game time, which is 25 fixed steps of 0.02.
    EXPECT_EQ(physics.steps, steps + 25);
}

TEST_F(SequenceTest, StartingRunsToTheFirstWaitWithinTheCall) {
    Probe& p = owner();
    GameObject& o2 = object("Second");
    probe(o2);
    p.on["update"] = [&] {
        if (engine.frame_count() != 1) return;
        journal.add("starting");
        p.start_sequence(scripted(journal, "s", {next()}));
        journal.add("started");
    };
    // Drops the lines written while the two objects were created, so the comparison starts with
    // the frame.
    journal.clear();
    frames(1);
    // The line s.begin falls between starting and started, inside the owner's update and ahead of
    // the second object's. No s.1 appears, since next_frame cannot end in the frame that awaited
    // it.
    EXPECT_EQ(take(),
              (Lines{"Owner.start", "Second.start", "Owner.fixed_update", "Second.fixed_update",
                     "Owner.update", "starting", "s.begin", "started", "Second.update",
                     "Owner.late_update", "Second.late_update"}));
    // A sequence without a wait finishes inside the call.
    auto h = p.start_sequence(scripted(journal, "nowait", {}));
    EXPECT_FALSE(h.running());
    EXPECT_EQ(take(), (Lines{"nowait.begin", "nowait.end"}));
}

// Waits that end in the same frame resume in the order they began, whatever
// their kinds and due times.
TEST_F(SequenceTest, SimultaneousWaitsResumeInTheOrderTheyBegan) {
    Probe& p = owner();
    p.start_sequence(scripted(journal, "a", {next()}));
    p.start_sequence(scripted(journal, "b", {secs(0.9)}));
    p.start_sequence(scripted(journal, "c", {secs(0.1)}));
    p.start_sequence(scripted(journal, "d", {secs(0)}));
    p.start_sequence(scripted(journal, "e", {next()}));
    journal.clear();
    // One frame of a full second makes all five waits due together. By due time c (0.1) would
    // precede b (0.9), but b began first and resumes first.
    frames(1, 1.0);
    Lines got;
    // A one-second frame contains many fixed steps, whose lines would only hide the order under
    // test.
    for (const auto& l : journal.lines())
        if (!l.ends_with("fixed_update")) got.push_back(l);
    EXPECT_EQ(got, (Lines{"Owner.start", "Owner.update", "a.1", "a.end", "b.1", "b.end", "c.1",
                          "c.end", "d.1", "d.end", "e.1", "e.end", "Owner.late_update"}));
}

TEST_F(SequenceTest, StoppedSequenceIsNeverResumed) {
    Probe& p = owner();
    auto a = p.start_sequence(scripted(journal, "a", {secs(0.5)}));
    auto b = p.start_sequence(scripted(journal, "b", {secs(0.5)}));
    auto c = p.start_sequence(scripted(journal, "c", {secs(0.5), next()}));
    EXPECT_TRUE(a.running());
    EXPECT_EQ(engine.scheduler().live_count(), 3u);
    a.stop();
    EXPECT_FALSE(a.running());
    EXPECT_EQ(engine.scheduler().live_count(), 2u);
    // Time reaches 1.0, past the 0.5 of all three. B ends after its only wait, while c moves on to
    // its next_frame and stays live.
    frames(1, 1.0);
    EXPECT_EQ(journal.count("a.1"), 0u);
    EXPECT_EQ(journal.count("b.end"), 1u);
    EXPECT_FALSE(b.running());  // finished
    EXPECT_EQ(journal.count("c.1"), 1u);
    EXPECT_TRUE(c.running());
    p.stop_sequence(c);
    EXPECT_FALSE(c.running());
    frames(3, 1.0);
    EXPECT_EQ(journal.count("c.2"), 0u);
    EXPECT_EQ(engine.scheduler().live_count(), 0u);
    // Stale handles stay harmless once their slots are reused.
    auto d = p.start_sequence(scripted(journal, "d", {next()}));
    auto e = p.start_sequence(scripted(journal, "e", {next()}));
    a.stop();
    b.stop();
    c.stop();
    EXPECT_TRUE(d.running());
    EXPECT_TRUE(e.running());
    EXPECT_FALSE(a.running());
    frames(1);
    EXPECT_EQ(journal.count("d.end") + journal.count("e.end"), 2u);
}

// Takes the handle by reference because the caller assigns it only after this sequence has
// started. It is read after the first wait, so both the handle and the journal must outlive the
// sequence.
Sequence stop_other_then_wait(SequenceHandle& other, Journal& journal) {
    co_await wait_seconds(0.5);
    journal.add("stopper.1");
    other.stop();
    co_await next_frame();
    journal.add("stopper.2");
}

TEST_F(SequenceTest, StoppedByAnotherInTheSameFrameIsNotResumed) {
    Probe& p = owner();
    SequenceHandle victim;
    // Started before the victim so that its wait begins first. When both fall due in the same
    // frame it resumes first and can stop the other, which was due to resume right after it.
    p.start_sequence(stop_other_then_wait(victim, journal));
    victim = p.start_sequence(scripted(journal, "victim", {secs(0.5)}));
    frames(1, 1.0);
    frames(1, 1.0);
    EXPECT_EQ(journal.count("stopper.1"), 1u);
    EXPECT_EQ(journal.count("stopper.2"), 1u);
    EXPECT_EQ(journal.count("victim.1"), 0u);
    EXPECT_EQ(engine.scheduler().live_count(), 0u);
}

// Deactivating the object stops the behaviour's sequences; disabling only the
// behaviour does not; reactivating does not bring them back.
TEST_F(SequenceTest, DeactivationStopsSequencesDisablingDoesNot) {
    GameObject& parent = object("Parent");
    GameObject& o = object("O", &parent);
    Probe& p = probe(o);
    auto kept = p.start_sequence(scripted(journal, "kept", {next(), next()}));
    p.set_enabled(false);
    frames(1);
    EXPECT_EQ(journal.count("kept.1"), 1u);
    EXPECT_TRUE(kept.running());

    int destroyed_locals = 0;
    // The lambda captures nothing and takes its data as parameters, because a coroutine keeps its
    // parameters in its frame, whereas captures stay in the lambda object.
    auto long_wait = [](Journal& j, int& count) -> Sequence {
        DestructionCount guard{count};
        co_await wait_seconds(10);
        j.add("long.1");
    };
    p.set_enabled(true);
    auto stopped = p.start_sequence(long_wait(journal, destroyed_locals));
    parent.set_active(false);  // deactivates O through its parent
    EXPECT_FALSE(kept.running());
    EXPECT_FALSE(stopped.running());
    // The guard is destroyed within set_active itself, with no frame needed to free the sequence.
    EXPECT_EQ(destroyed_locals, 1);
    parent.set_active(true);
    // 600 frames of 0.05 are 30 seconds, well past the 10-second wait, so a sequence that had
    // survived would show up here.
    frames(600, 0.05);
    EXPECT_EQ(journal.count("kept.2"), 0u);
    EXPECT_EQ(journal.count("long.1"), 0u);
    // Inactive objects refuse new sequences.
    o.set_active(false);
    auto refused = p.start_sequence(scripted(journal, "refused", {next()}));
    EXPECT_FALSE(refused.running());
    // Refusal comes before the body runs at all, so even the part ahead of the first wait leaves
    // no line.
    EXPECT_EQ(journal.count("refused.begin"), 0u);
    EXPECT_EQ(engine.scheduler().live_count(), 0u);
}

TEST_F(SequenceTest, DestroyingStopsSequences) {
    struct Case {
        const char* what;
        // Each case destroys at a different level, yet the probe's sequences must end the same
        // way.
        std::function<void(Engine&, GameObject& parent, Probe&)> destroy;
    };
    const Case cases[] = {
        {"component", [](Engine& e, GameObject&, Probe& p) { e.destroy(p); }},
        {"object", [](Engine& e, GameObject&, Probe& p) { e.destroy(p.game_object()); }},
        {"parent", [](Engine& e, GameObject& parent, Probe&) { e.destroy(parent); }},
    };
    for (const Case& c : cases) {
        Journal j;
        int locals = 0;
        {
            // The inner scope destroys the engine before the last check, which shows that its
            // teardown does not free the sequence's locals a second time. The journal and the
            // counter are declared outside because the sequences refer to them.
            Engine e;
            GameObject& parent = e.create_object("Parent");
            Probe& p = e.create_object("O", &parent).add_component<Probe>(j, "O");
            auto guarded = [](int& count) -> Sequence {
                DestructionCount guard{count};
                co_await wait_seconds(1);
                co_await wait_seconds(1);
            };
            auto h = p.start_sequence(guarded(locals));
            p.start_sequence(scripted(j, "s", {next()}));
            // One frame lets the next_frame sequence finish while the guarded one is still in its
            // first one-second wait.
            e.frame(0.02);
            c.destroy(e, parent, p);
            EXPECT_FALSE(h.running()) << c.what;
            EXPECT_EQ(locals, 1) << c.what;
            EXPECT_EQ(e.scheduler().live_count(), 0u) << c.what;
            // Four seconds of frames pass both one-second waits, so a sequence still scheduled
            // would be resumed here.
            for (int i = 0; i < 200; ++i) e.frame(0.02);
        }
        EXPECT_EQ(locals, 1) << c.what;
    }
}

Sequence destroy_own_object(Engine& engine, Journal& journal, int& locals) {
    DestructionCount guard{locals};
    co_await next_frame();
    // The sequence is running when its owner is destroyed, so its frame cannot be freed yet. It
    // goes on to the next co_await and is ended there, which is why the last line is never
    // written.
    engine.destroy(*engine.find("Owner"));
    journal.add("after destroy");  // the running sequence goes on to its next wait
    co_await next_frame();
    journal.add("resumed after destroy");
}

TEST_F(SequenceTest, SequenceDestroyingItsOwnObject) {
    Probe& p = owner();
    int locals = 0;
    Ref<Probe> ref = p;
    auto h = p.start_sequence(destroy_own_object(engine, journal, locals));
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(locals, 1);
    EXPECT_EQ(engine.scheduler().live_count(), 0u);
    frames(3);
    EXPECT_EQ(journal.count("Owner.on_destroy"), 1u);
    EXPECT_EQ(journal.count("after destroy"), 1u);
    EXPECT_EQ(journal.count("resumed after destroy"), 0u);
    // Nothing after the destruction: no late update in that frame either.
    EXPECT_EQ(journal.count("Owner.late_update"), 0u);
}

// Unloading the scene while sequences wait frees their frames.
TEST_F(SequenceTest, SceneUnloadMidWaitLeaksNothing) {
    int locals = 0;
    engine.register_scene("a", [&](Engine& e) {
        for (int i = 0; i < 3; ++i) {
            Probe& p = e.create_object("O" + std::to_string(i)).add_component<Probe>(journal, "O");
            // The hook runs after the builder has returned, so it keeps a copy of the probe's
            // address instead of referring to the loop's local p.
            p.on["start"] = [owner = &p, &locals] {
                // This lambda is gone once the start hook returns, while its sequences wait on.
                // The counter is therefore passed as a parameter, since a capture would be read
                // through the dead lambda.
                auto guarded = [](int& count) -> Sequence {
                    DestructionCount guard{count};
                    co_await wait_seconds(100);
                };
                owner->start_sequence(guarded(locals));
                owner->start_sequence(guarded(locals));
            };
        }
    });
    engine.register_scene("b", [](Engine&) {});
    engine.load_scene("a");
    frames(3);
    // Three objects with two sequences each.
    EXPECT_EQ(engine.scheduler().live_count(), 6u);
    EXPECT_EQ(locals, 0);
    engine.load_scene("b");
    frames(1);
    EXPECT_EQ(engine.scheduler().live_count(), 0u);
    EXPECT_EQ(locals, 6);
}

// Sequences that stay live release their wait entries each time; waiting
// repeatedly does not grow the scheduler.
TEST_F(SequenceTest, LoopingSequencesKeepTheSchedulerSmall) {
    Probe& p = owner();
    auto loop = [](double s) -> Sequence {
        for (;;) co_await wait_seconds(s);
    };
    // The waits range from 0.01 to 0.10 seconds. Over 500 frames the shortest is renewed in each
    // frame and the longest about every fifth.
    for (int i = 0; i < 10; ++i) p.start_sequence(loop(0.01 * (i + 1)));
    auto first = p.start_sequence(loop(0.05));
    frames(500);
    EXPECT_EQ(engine.scheduler().live_count(), 11u);
    first.stop();
    EXPECT_EQ(engine.scheduler().live_count(), 10u);
    p.stop_all_sequences();
    EXPECT_EQ(engine.scheduler().live_count(), 0u);
}

}  // namespace
}  // namespace hp::test
