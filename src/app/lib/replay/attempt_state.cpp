/*
 * Records the engine state an attempt starts from, puts it back for a replay, feeds in the
 * recorded input and condenses the running state into a checksum. capture_start and restore_start
 * work as a pair, so a value added to one needs its counterpart in the other. state_checksum lets
 * two runs be compared at the same point without storing their whole state. It depends on exact
 * bits and on the order of objects and keys, so a small difference shows.
 */
#include "app/lib/replay/attempt_state.hpp"

#include <bit>
#include <cstdio>

#include "driving/input_system.hpp"
#include "driving/vehicle_controller2017.hpp"
#include "garage/spawn_choice.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/transform.hpp"
#include "platform/store/store_service.hpp"
#include "platform/vehicles/vehicle_controller.hpp"

#ifndef HP_BUILD_REVISION
// Keeps the file compiling when the build passes no revision; build_identity then reports
// "unknown".
#define HP_BUILD_REVISION "unknown"
#endif
#ifndef HP_BUILD_TYPE
#define HP_BUILD_TYPE "unknown"
#endif

namespace hp::replay {

namespace {

// A 64-bit FNV-1a hash. Each byte is mixed into the running value, so the order of the calls
// matters as much as the data.
class Hash {
  public:
    void bytes(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ c[i]) * 1099511628211ull;
    }
    // Hashes the bytes as they lie in memory, so the result depends on the machine's byte order.
    void u64(std::uint64_t v) { bytes(&v, sizeof v); }
    // Uses the bit pattern, not the numeric value: 0.0 and -0.0 compare equal but hash
    // differently.
    void f32(float v) { u64(std::bit_cast<std::uint32_t>(v)); }
    void f64(double v) { u64(std::bit_cast<std::uint64_t>(v)); }
    void str(std::string_view s) {
        // The length goes first so that neighbouring strings cannot run together: "ab", "c" and
        // "a", "bc" give different input.
        u64(s.size());
        bytes(s.data(), s.size());
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

std::string build_identity() {
    // Clang defines __GNUC__ as well, so it has to be tested first.
    std::string compiler =
#if defined(__clang__)
        "clang " __clang_version__;
#elif defined(__GNUC__)
        "gcc " __VERSION__;
#else
        "unknown compiler";
#endif
    return std::string("haulpark ") + HP_BUILD_REVISION + ", " + compiler + ", " + HP_BUILD_TYPE;
}

AttemptStart capture_start(Engine& engine, std::string scene, std::string scene_file, int level) {
    AttemptStart s;
    s.build = build_identity();
    s.scene = std::move(scene);
    s.scene_file = std::move(scene_file);
    s.level = level;
    // The spawn stays unset when the service is absent or holds no index, and restore_start then
    // leaves the index alone.
    if (const SpawnChoice* choice = engine.find_service<SpawnChoice>(); choice && choice->index)
        s.spawn = static_cast<std::uint32_t>(*choice->index);
    const SaveStore& store = save_store(engine);
    for (const std::string& key : store.keys())
        if (auto value = store.get(key)) s.store.emplace_back(key, *value);
    s.random = engine.random().state();
    s.time = engine.time();
    s.unscaled_time = engine.unscaled_time();
    s.time_scale = engine.time_scale();
    s.accumulator = engine.accumulator();
    s.frame_count = engine.frame_count();
    return s;
}

// Applies the store, spawn, random state and clock only. The scene, its file and the level are not
// loaded here, and the recorded build is not compared.
void restore_start(Engine& engine, const AttemptStart& s) {
    // Filled separately and then swapped in whole, so entries of the previous store do not mix
    // with the recorded ones.
    SaveStore store = SaveStore::memory();
    for (const auto& [key, value] : s.store) store.set(key, value);
    engine.service<StoreService>().replace(std::move(store));
    if (s.spawn) engine.service<SpawnChoice>().index = *s.spawn;
    engine.random().set_state(s.random);
    engine.set_time_scale(s.time_scale);
    engine.restore_clock(s.time, s.unscaled_time, s.frame_count, s.accumulator);
}

// Covers the clock, random state, object names, activity and poses, and the store. Time scale and
// component fields are left out, so equal checksums do not prove that everything is equal.
std::uint64_t state_checksum(Engine& engine) {
    Hash h;
    h.u64(engine.frame_count());
    h.f64(engine.time());
    h.f64(engine.accumulator());
    for (std::uint64_t r : engine.random().state()) h.u64(r);
    for (const GameObject* o : engine.all_objects()) {
        h.str(o->name());
        h.u64(o->active_in_hierarchy() ? 1 : 0);
        const Vec3 p = o->transform().position();
        const Quat q = o->transform().rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h.f32(v);
    }
    const SaveStore& store = save_store(engine);
    for (const std::string& key : store.keys()) {
        h.str(key);
        const auto value = store.get(key);
        // A key without a value has still added its name to the hash.
        if (!value) continue;
        // The held type is hashed too: an integer 0 and a float 0 have the same bits and would
        // otherwise look alike. Reordering the variant's types would change the checksums.
        h.u64(value->index());
        if (const auto* i = std::get_if<std::int32_t>(&*value))
            h.u64(static_cast<std::uint32_t>(*i));
        if (const auto* f = std::get_if<float>(&*value)) h.f32(*f);
        if (const auto* t = std::get_if<std::string>(&*value)) h.str(*t);
    }
    return h.value();
}

std::string checksum_text(std::uint64_t checksum) {
    // Room for 16 hex digits and the terminating zero. Padding keeps the width fixed, so 255
    // becomes 00000000000000ff.
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(checksum));
    return buf;
}

void apply_input(Engine& engine, const ReplayEvent& event) {
    if (const auto* d = std::get_if<DriveInput>(&event)) {
        // The truck the pilot drives: our own controller, else the vehicle package's.
        if (auto* own = engine.find_object_of_type<VehicleController2017>()) {
            // This controller gets the hand brake as its own argument. The package's controller
            // below has it turned into full brake with no throttle: throttle 0.8 with the hand
            // brake on becomes throttle 0, brake 1. With neither in the scene, the event does
            // nothing.
            own->Move(d->throttle, d->steer, d->hand_brake);
        } else if (auto* package = engine.find_object_of_type<VehicleController>()) {
            package->throttleInput = d->hand_brake ? 0 : d->throttle;
            package->brakeInput = d->hand_brake ? 1 : 0;
            package->steerInput = d->steer;
        }
    } else if (const auto* p = std::get_if<PointerInput>(&event)) {
        Input& input = engine.service<Input>();
        if (p->down)
            input.pointer_down({p->x, p->y});
        else
            input.pointer_up({p->x, p->y});
    } else {
        // Reached by any event that is neither drive nor pointer input, so a new event type needs
        // its own branch above. Each InputSystem found is switched off, and nothing here turns it
        // on again.
        for (InputSystem* input : engine.find_objects_of_type<InputSystem>())
            input->set_enabled(false);
    }
}

}  // namespace hp::replay
