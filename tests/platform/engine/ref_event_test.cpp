// Ref handles and multicast events.

#include <gtest/gtest.h>

#include "engine_fixture.hpp"
#include "platform/engine/event.hpp"

namespace hp::test {
namespace {

class RefEventTest : public EngineTest {};

TEST_F(RefEventTest, RefFollowsItsTarget) {
    GameObject& o = object("O");
    Probe& p = probe(o);
    Ref<Probe> typed = p;
    Ref<Behaviour> base = typed;  // converts to a base type
    Ref<Component> as_component = &p;
    Ref<Probe> empty;
    Ref<Probe> from_null = nullptr;
    EXPECT_TRUE(typed);
    EXPECT_EQ(base.get(), &p);
    EXPECT_EQ(as_component.get(), &p);
    EXPECT_EQ(typed->name(), "O");
    EXPECT_EQ(&*typed, &p);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(from_null);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(typed == &p);
    Ref<Probe> copy = typed;
    EXPECT_TRUE(copy == typed);

    engine.destroy(o);
    EXPECT_FALSE(typed);
    EXPECT_FALSE(base);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(typed == empty);  // all null Refs compare equal
    frames(1);                    // freed: the Refs still read null
    EXPECT_EQ(typed.get(), nullptr);
    copy.reset();
    EXPECT_FALSE(copy);
}

TEST_F(RefEventTest, EventCallsInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    e.subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = e.subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    e(1);
    e.unsubscribe(b);
    e(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(e.size(), 2u);
}

TEST_F(RefEventTest, DestroyedSubscriberIsNeverCalledAgain) {
    Event<bool> e;
    GameObject& o = object("O");
    Probe& p = probe(o);
    GameObject& keeper = object("Keeper");
    int owned = 0, kept = 0, free_standing = 0;
    e.subscribe(p, [&](bool) { ++owned; });
    e.subscribe(keeper, [&](bool) { ++kept; });
    e.subscribe([&](bool) { ++free_standing; });
    e(true);
    engine.destroy(p);
    e(true);
    frames(1);  // and after its memory is gone
    e(false);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(free_standing, 3);
    EXPECT_EQ(e.size(), 2u);
    e.unsubscribe_all(keeper);
    e(true);
    EXPECT_EQ(kept, 3);
}

// Changes made from inside a call: unsubscribing itself or a later one,
// subscribing (not called this time), destroying a later subscriber, clearing.
TEST_F(RefEventTest, ChangesDuringACall) {
    Event<> e;
    GameObject& later = object("Later");
    std::vector<std::string> calls;
    Event<>::Id self = 0, next = 0;
    self = e.subscribe([&] {
        calls.push_back("self");
        e.unsubscribe(self);
        e.unsubscribe(next);
        e.subscribe([&] { calls.push_back("added"); });
        engine.destroy(later);
    });
    next = e.subscribe([&] { calls.push_back("next"); });
    e.subscribe(later, [&] { calls.push_back("later"); });
    e.subscribe([&] { calls.push_back("last"); });
    e();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "last"}));
    calls.clear();
    e();
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "added"}));

    // Clearing from inside a call stops the call there.
    Event<> c;
    int after_clear = 0;
    c.subscribe([&] { c.clear(); });
    c.subscribe([&] { ++after_clear; });
    c();
    c();
    EXPECT_EQ(after_clear, 0);
    EXPECT_EQ(c.size(), 0u);

    // A nested call of the same event sees the same subscribers.
    Event<int> n;
    std::vector<int> seen;
    n.subscribe([&](int depth) {
        seen.push_back(depth);
        if (depth == 0) n(1);
    });
    n.subscribe([&](int depth) { seen.push_back(10 + depth); });
    n(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 11, 10}));
}

}  // namespace
}  // namespace hp::test
