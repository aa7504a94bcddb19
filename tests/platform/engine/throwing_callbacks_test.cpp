// A callback that throws beside a sibling due in the same frame: sequences,
// event subscribers and contact transitions. The throwing one is logged with
// its owner and ends alone; the sibling runs in that frame; no counter stays
// changed.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine_fixture.hpp"
#include "platform/engine/callback_queue.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/log.hpp"

namespace hp::test {
namespace {

class ThrowingTest : public EngineTest {
  protected:
    bool logged(std::string_view part) const {
        for (const auto& l : const_cast<Engine&>(engine).log().lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

Sequence throw_after(Wait wait) {
    switch (wait.kind) {
        case Wait::Seconds:
            co_await wait_seconds(wait.seconds);
            break;
        case Wait::NextFrame:
            co_await next_frame();
            break;
        case Wait::EndOfFrame:
            co_await end_of_frame();
            break;
    }
    throw std::runtime_error("sequence broke");
}

// Each kind of wait: the first sequence throws, the second, due in the same
// step, still resumes in it; the first ends, and the scheduler has nothing left.
TEST_F(ThrowingTest, SequenceEndsAloneInItsStep) {
    for (Wait wait : {secs(0.1), next(), eof()}) {
        journal.clear();
        GameObject& o = object("Owner");
        Probe& p = probe(o);
        SequenceHandle bad = p.start_sequence(throw_after(wait));
        SequenceHandle good = p.start_sequence(scripted(journal, "good", {wait}));
        const std::uint64_t began = engine.frame_count();
        for (int i = 0; i < 10 && journal.count("good.end") == 0; ++i)
            EXPECT_NO_THROW(frames(1, 0.05));
        EXPECT_EQ(journal.count("good.end"), 1u) << wait.kind;
        EXPECT_EQ(engine.frame_count() - began, wait.kind == Wait::Seconds ? 2u : 1u) << wait.kind;
        EXPECT_FALSE(bad.running()) << wait.kind;
        EXPECT_FALSE(good.running()) << wait.kind;
        EXPECT_EQ(engine.scheduler().live_count(), 0u) << wait.kind;
        EXPECT_TRUE(logged("sequence of Owner (Probe) failed: sequence broke")) << wait.kind;
        engine.destroy(o);
        frames(1);
    }
}

// A sequence that throws in its first run still throws out of start_sequence
// (the caller's hook fails as it would by itself) and holds no slot.
TEST_F(ThrowingTest, SequenceThrowingAtOnceFailsStart) {
    Probe& p = probe(object("Owner"));
    auto at_once = []() -> Sequence {
        throw std::runtime_error("no");
        co_return;
    };
    EXPECT_THROW(p.start_sequence(at_once()), std::runtime_error);
    EXPECT_EQ(engine.scheduler().live_count(), 0u);
}

// Subscribers tied to objects: the one that throws is logged, the next still
// hears the call, and the event compacts after it, so dropped subscriptions do
// not pile up (each holds its owner's handle until compacted).
TEST_F(ThrowingTest, SubscriberLeavesTheEventWhole) {
    GameObject& a = object("A");
    Probe& pa = probe(a);
    GameObject& b = object("B");
    Event<int> event;
    int heard = 0;
    event.subscribe(pa, [](int) { throw std::runtime_error("subscriber broke"); });
    event.subscribe(b, [&](int v) { heard += v; });
    EXPECT_NO_THROW(event(2));
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(logged("a subscriber on A (Probe) failed: subscriber broke"));
    const long before = b.handle().use_count();
    for (int i = 0; i < 1000; ++i) event.unsubscribe(event.subscribe(b, [](int) {}));
    event(1);
    EXPECT_EQ(b.handle().use_count(), before);
    EXPECT_EQ(event.size(), 2u);
    event.clear();  // outside a call: empties at once
    EXPECT_EQ(b.handle().use_count(), before - 1);
}

// A subscriber tied to nothing has no log: its exception leaves the call, but
// only after every other subscriber has heard it, and the event stays usable.
TEST_F(ThrowingTest, UnownedSubscriberThrowsAfterAll) {
    GameObject& b = object("B");
    Event<> event;
    int heard = 0;
    event.subscribe([] { throw std::runtime_error("free subscriber broke"); });
    event.subscribe(b, [&] { ++heard; });
    event.subscribe([&] { ++heard; });
    EXPECT_THROW(event(), std::runtime_error);
    EXPECT_EQ(heard, 2);
    const long before = b.handle().use_count();
    for (int i = 0; i < 100; ++i) {
        event.unsubscribe(event.subscribe(b, [] {}));
        EXPECT_THROW(event(), std::runtime_error);
    }
    EXPECT_EQ(b.handle().use_count(), before);
}

// Two triggers entered at the same step: the first one's behaviour throws, the
// second is still told in that step, and the pair of the first goes on to stay.
TEST_F(ThrowingTest, ContactCallbackEndsAlone) {
    FakePhysics& physics = install_physics();
    GameObject& truck = object("Truck");
    truck.add_component<FakeBody>();
    auto& hull = truck.add_component<BoxCollider>();
    for (const char* name : {"Zone1", "Zone2"}) {
        GameObject& zone = object(name);
        auto& c = zone.add_component<BoxCollider>();
        c.isTrigger = true;
        Probe& p = probe(zone);
        if (std::string_view(name) == "Zone1")
            p.on["trigger_enter"] = [] { throw std::runtime_error("zone broke"); };
        physics.touch(c, hull);
    }
    EXPECT_NO_THROW(frames(1));
    EXPECT_EQ(journal.count("Zone2.trigger_enter:Truck"), 1u);
    EXPECT_TRUE(logged("on_trigger_enter of Zone1 (Probe) failed: zone broke"));
    journal.clear();
    frames(1);
    EXPECT_EQ(journal.count("Zone1.trigger_stay:Truck"), 1u);
    EXPECT_EQ(journal.count("Zone2.trigger_stay:Truck"), 1u);
}

// The queue itself: taken entries leave it, those not yet run stay, in order,
// when something escapes (here the owner's name, which only a failing log
// could make happen in the engine); the next call runs them.
TEST_F(ThrowingTest, EntriesNotYetRunStayQueued) {
    std::vector<int> queue{1, 2, 3, 4};
    std::vector<int> ran;
    Log log;
    EXPECT_THROW(run_queue(
                     queue, log,
                     [&](int v) {
                         ran.push_back(v);
                         if (v == 2) throw std::runtime_error("two");
                     },
                     [](int) -> std::string { throw std::logic_error("cannot name it"); }),
                 std::logic_error);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue, (std::vector<int>{3, 4}));
    run_queue(
        queue, log, [&](int v) { ran.push_back(v); }, [](int) { return std::string(); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace hp::test
