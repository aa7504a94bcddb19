/*
 * Gives the engine demo a component whose operations exercise engine services such as logging,
 * timed sequences, the save store, materials, sound and links. Bound calls reach the operations by
 * the names given in reflect, while engine callbacks drive the rest. The methods meet in the
 * public fields: Add changes count, update copies it to the label, and SaveCount and OpenSite pass
 * it on.
 */
#include "content/demo/demo_counter.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/store/store_service.hpp"

namespace hp {

void DemoCounter::start() {
    log().write("demo started: " + game_object().name());
}

void DemoCounter::Add(int amount) {
    // With step at 5, Add(3) raises count by 15; a negative amount lowers it.
    count += amount * step;
}

void DemoCounter::StartCountdown() {
    // Cleared before the sequence starts, so a second countdown does not show the done of the
    // first while it waits.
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
    // The value has to be set before save() is called, or the save would miss the new count.
    store.set_int(saveKey, count);
    store.save();
}

void DemoCounter::Toggle() {
    if (target) target->set_active(!target->active_self());
}

void DemoCounter::on_trigger_enter(Collider& other) {
    // Counts entries only: on_trigger_exit does not lower it, so it is not the number of colliders
    // now inside.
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

void DemoCounter::update() {
    if (label) label->text = "Count: " + std::to_string(count);
}

void DemoCounter::Glow(bool on) {
    auto* r = game_object().get_component<MeshRenderer>();
    if (!r) return;
    if (auto m = r->material(0)) {
        if (on)
            m->EnableKeyword("_EMISSION");
        else
            m->DisableKeyword("_EMISSION");
    }
}

void DemoCounter::Paint(float r, float g, float b) {
    auto* mr = game_object().get_component<MeshRenderer>();
    if (!mr) return;
    // Alpha becomes 1 whatever it was, and other renderers that share this material change colour
    // too.
    if (auto m = mr->shared_material(0)) m->color = {r, g, b, 1};
}

void DemoCounter::Beep() {
    if (auto* a = game_object().get_component<AudioSource>()) a->Play();
}

void DemoCounter::OpenSite() {
    engine().service<App>().open_url("https://example.org/haulpark?count=" + std::to_string(count));
}

void DemoCounter::reflect(TypeBuilder<DemoCounter>& t) {
    // Countdown is not listed; bound calls reach it through StartCountdown, which resets done
    // first.
    t.field("count", &DemoCounter::count)
        .field("step", &DemoCounter::step)
        .field("delaySeconds", &DemoCounter::delaySeconds)
        .field("done", &DemoCounter::done)
        .field("triggers", &DemoCounter::triggers)
        .field("contacts", &DemoCounter::contacts)
        .field("saveKey", &DemoCounter::saveKey)
        .field("target", &DemoCounter::target)
        .field("label", &DemoCounter::label)
        .op("Glow", &DemoCounter::Glow)
        .op("Paint", &DemoCounter::Paint)
        .op("Beep", &DemoCounter::Beep)
        .op("OpenSite", &DemoCounter::OpenSite)
        .op("Add", &DemoCounter::Add)
        .op("StartCountdown", &DemoCounter::StartCountdown)
        .op("SaveCount", &DemoCounter::SaveCount)
        .op("Toggle", &DemoCounter::Toggle);
}

}  // namespace hp
