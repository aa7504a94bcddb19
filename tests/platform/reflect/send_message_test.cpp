/*
 * Checks that send_message runs the reflected operations whose name and arguments fit on an
 * object's components, and that it returns how many ran. Two receiver behaviours append to one
 * process-wide list of lines, so a test can compare both the returned count and the exact calls in
 * order. For each test the fixture registers the types if needed, empties the list and builds a
 * new engine, with both receivers on the target object.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/reflect/engine_types.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::test {
namespace {

// Receivers that note each call as "Type.Op(args)".
struct Calls {
    std::vector<std::string> lines;
};
// The list outlives each test, so SetUp has to clear it or lines from an earlier test would show
// up in the next.
Calls& calls() {
    static Calls c;
    return c;
}

class Hitch : public Behaviour {
  public:
    void attach_object(GameObject* o) {
        calls().lines.push_back("Hitch.Attach(" + (o ? o->name() : std::string("null")) + ")");
    }
    // The cast drops the fraction, so 3.0 is noted as "3" and not as "3.000000".
    void attach_amount(float f) {
        calls().lines.push_back("Hitch.Attach(" + std::to_string(int(f)) + ")");
    }
    void ping() { calls().lines.push_back("Hitch.Ping()"); }
    void boom() { throw std::runtime_error("receiver failed"); }
    static void reflect(TypeBuilder<Hitch>& t) {
        // Same name, other parameter kinds: the arguments choose.
        t.op("Attach", &Hitch::attach_amount).op("Attach", &Hitch::attach_object);
        t.op("Ping", &Hitch::ping).op("Boom", &Hitch::boom);
    }
};

class Lamp : public Behaviour {
  public:
    void ping() { calls().lines.push_back("Lamp.Ping()"); }
    static void reflect(TypeBuilder<Lamp>& t) { t.op("Ping", &Lamp::ping); }
};

class SendMessageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TypeRegistry& r = type_registry();
        register_core_types(r);
        // The type registry outlives the fixture, so only the first test adds these names and
        // later ones skip the step.
        if (!r.find("MsgHitch")) {
            r.add<Hitch, Behaviour>("MsgHitch");
            r.add<Lamp, Behaviour>("MsgLamp");
        }
        calls().lines.clear();
        target = &engine.create_object("Trailer");
        other = &engine.create_object("Truck");
        // Hitch goes on before Lamp; the Ping test expects its lines in that order.
        target->add_component<Hitch>();
        target->add_component<Lamp>();
    }
    Engine engine;
    GameObject* target = nullptr;
    GameObject* other = nullptr;
};

TEST_F(SendMessageTest, PicksTheOperationWhoseArgumentsFit) {
    EXPECT_EQ(send_message(*target, "Attach", Value(Ref<GameObject>(other))), 1);
    EXPECT_EQ(send_message(*target, "Attach", Value(3.0)), 1);
    EXPECT_EQ(calls().lines, (std::vector<std::string>{"Hitch.Attach(Truck)", "Hitch.Attach(3)"}));
}

TEST_F(SendMessageTest, EveryReceiverIncludingDisabledOnes) {
    target->get_component<Lamp>()->set_enabled(false);
    EXPECT_EQ(send_message(*target, "Ping"), 2);
    EXPECT_EQ(calls().lines, (std::vector<std::string>{"Hitch.Ping()", "Lamp.Ping()"}));
}

TEST_F(SendMessageTest, NothingFitsNothingHappensNothingThrows) {
    struct Case {
        const char* what;
        std::string op;
        std::vector<Value> args;
    };
    const std::vector<Case> cases = {
        {"no operation of that name", "AttachTrailer", {}},
        {"another argument count", "Attach", {}},
        {"two arguments for one", "Attach", {Value(1.0), Value(2.0)}},
        {"an argument of no fitting kind", "Attach", {Value(Vec3{1, 2, 3})}},
        {"arguments for none", "Ping", {Value(1.0)}},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a call that throws, and so assigns nothing, also fails the check
        // for 0.
        int called = -1;
        EXPECT_NO_THROW(called = send_message(*target, c.op, c.args)) << c.what;
        EXPECT_EQ(called, 0) << c.what;
    }
    EXPECT_TRUE(calls().lines.empty());
}

TEST_F(SendMessageTest, InactiveObjectsAndFailingReceivers) {
    target->set_active(false);
    EXPECT_EQ(send_message(*target, "Ping"), 0);
    GameObject& parent = engine.create_object("Parent");
    // The child stays active itself; its inactive parent alone is enough to stop the message.
    GameObject& child = engine.create_object("Child", &parent);
    child.add_component<Lamp>();
    parent.set_active(false);
    EXPECT_EQ(send_message(child, "Ping"), 0);
    EXPECT_TRUE(calls().lines.empty());

    target->set_active(true);
    // The exception ends up in the log, under the registered name MsgHitch and not the class name
    // Hitch.
    EXPECT_NO_THROW(send_message(*target, "Boom"));
    EXPECT_TRUE(
        engine.log().contains("message Boom to Trailer (MsgHitch) failed: receiver failed"));
}

}  // namespace
}  // namespace hp::test
