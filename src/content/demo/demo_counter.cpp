#include "content/demo/demo_counter.hpp"

#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store_service.hpp"

namespace hp {

void DemoCounter::start() {
    log().write("demo started: " + game_object().name());
}

void DemoCounter::Add(int amount) {
    count += amount * step;
}

void DemoCounter::StartCountdown() {
    done = false;
    start_sequence(Countdown());
}

Sequence DemoCounter::Countdown() {
    log().write("countdown " + std::to_string(delaySeconds));
    co_await wait_seconds(delaySeconds);
    done = true;
    log().write("countdown done");
}

void DemoCounter::SaveCount() {
    SaveStore& store = save_store(engine());
    store.set_int(saveKey, count);
    store.save();
}

void DemoCounter::Toggle() {
    if (target) target->set_active(!target->active_self());
}

void DemoCounter::on_trigger_enter(Collider& other) {
    ++triggers;
    log().write("trigger enter " + other.game_object().name());
}

void DemoCounter::on_trigger_exit(Collider& other) {
    log().write("trigger exit " + other.game_object().name());
}

void DemoCounter::on_collision_enter(const Collision& c) {
    ++contacts;
    log().write("contact " + c.gameObject->name());
}

void DemoCounter::reflect(TypeBuilder<DemoCounter>& t) {
    t.field("count", &DemoCounter::count)
        .field("step", &DemoCounter::step)
        .field("delaySeconds", &DemoCounter::delaySeconds)
        .field("done", &DemoCounter::done)
        .field("triggers", &DemoCounter::triggers)
        .field("contacts", &DemoCounter::contacts)
        .field("saveKey", &DemoCounter::saveKey)
        .field("target", &DemoCounter::target)
        .op("Add", &DemoCounter::Add)
        .op("StartCountdown", &DemoCounter::StartCountdown)
        .op("SaveCount", &DemoCounter::SaveCount)
        .op("Toggle", &DemoCounter::Toggle);
}

}  // namespace hp
