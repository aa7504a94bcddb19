#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/clock.hpp"
#include "platform/engine/contacts.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/scheduler.hpp"
#include "platform/engine/service.hpp"

namespace hp {

// Builds a scene's objects. It runs inside a creation batch, so awake and
// on_enable follow once every object exists. Throwing aborts the load and
// leaves an empty scene (never half a scene).
using SceneBuilder = std::function<void(Engine&)>;
// Makes a scene's builder when the scene is loaded (reading and checking its
// file). It runs before anything of the current scene goes, so a throw leaves
// the current scene as it was.
using ScenePreparer = std::function<SceneBuilder()>;

// Where the frame loop is, for the sequence timing rules.
enum class FramePhase {
    Between,
    SceneLoad,
    Start,
    Physics,
    LateStart,
    Update,
    Waits,
    LateUpdate,
    EndOfFrame,
    Cleanup
};

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of `dt` seconds of real time (see docs/frame.md for the order).
    void frame(double dt);

    // --- time
    double time() const { return time_; }
    double unscaled_time() const { return unscaled_time_; }
    // The fixed step inside fixed_update and physics callbacks, else the frame's.
    double delta_time() const { return in_fixed_ ? fixed_delta_time_ : delta_time_; }
    double unscaled_delta_time() const { return unscaled_delta_time_; }
    double fixed_delta_time() const { return fixed_delta_time_; }
    void set_fixed_delta_time(double s) { fixed_delta_time_ = s; }
    double time_scale() const { return time_scale_; }
    // Stopping time (a pause) is a store checkpoint.
    void set_time_scale(double s);
    std::uint64_t frame_count() const { return frame_count_; }
    // Game time not yet stepped by physics (less than one fixed step).
    double accumulator() const { return accumulator_; }
    // Puts the clocks back to a moment taken earlier, between frames (a
    // replay starts where its recording began).
    void restore_clock(double time, double unscaled_time, std::uint64_t frame_count,
                       double accumulator) {
        time_ = time;
        unscaled_time_ = unscaled_time;
        frame_count_ = frame_count;
        accumulator_ = accumulator;
    }
    // The latest tick of the transforms' change clock (Transform::changed_since).
    // How many times a transform's parent changed, and an object's layer.
    std::uint64_t reparent_count() const { return transform_clock_.reparents; }
    std::uint64_t layer_changes() const { return layer_changes_; }
    std::uint64_t transform_tick() const {
        transform_clock_.read = transform_clock_.now;
        return transform_clock_.now;
    }
    FramePhase phase() const { return phase_; }
    bool in_fixed_step() const { return in_fixed_; }

    // What the frame being run has cost so far in wall-clock time (read by
    // FrameStats at frame_end; it changes nothing in the frame).
    struct FrameTiming {
        std::chrono::steady_clock::time_point begun{};
        double physics_seconds = 0;  // step 3
    };
    const FrameTiming& frame_timing() const { return timing_; }

    // --- scenes
    void register_scene(std::string name, SceneBuilder builder);
    // A scene whose builder is made when it is first loaded (content files).
    void register_scene_source(std::string name, ScenePreparer prepare);
    bool has_scene(std::string_view name) const;
    // Every registered scene name, sorted.
    std::vector<std::string> scene_names() const;
    // Deferred to step 1 of the next frame; the last request wins.
    void load_scene(std::string_view name);
    const std::string& active_scene_name() const { return active_scene_; }
    bool scene_load_pending() const { return requested_scene_.has_value(); }
    // Loads at once, between frames (tools and tests). Called from a hook during
    // a frame, or while a scene is being unloaded or built (awake, on_enable,
    // on_destroy), it would free objects that are still being walked, so there
    // it is logged and deferred to the next step 1 like load_scene. A scene
    // whose file is broken throws SceneError before the current scene goes.
    void load_scene_now(std::string_view name);

    // --- objects
    GameObject& create_object(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Objects created inside a batch get awake/on_enable when the outermost batch ends.
    // Batches nest (a template copied while a scene is built).
    void begin_batch();
    void end_batch();
    // Ends the innermost batch, destroying the objects created since it began
    // without running any hook; an outer batch goes on. Their memory goes at step 9.
    void abort_batch();
    bool in_batch() const { return !batch_starts_.empty(); }

    std::vector<GameObject*> root_objects() const;
    // Every live object in creation order.
    std::vector<GameObject*> all_objects() const;
    // First active object with the tag, in creation order.
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    // First active object of that name.
    GameObject* find(std::string_view name) const;
    // Object at a path from the scene root, active or not.
    GameObject* find_path(std::string_view path) const;
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const {
        for (auto& o : objects_) {
            if (o->destroyed() || (!include_inactive && !o->active_in_hierarchy())) continue;
            if (auto* t = o->get_component<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->destroyed() || (!include_inactive && !o->active_in_hierarchy())) continue;
            for (auto* t : o->get_components<T>()) out.push_back(t);
        }
        return out;
    }
    // Objects held in memory, including destroyed ones not yet freed.
    std::size_t object_count() const { return objects_.size(); }

    // --- services
    // Tells every service that this is a moment to make progress durable.
    // Called after each scene load, on pause, and by the front end (focus
    // lost, a window closed).
    void checkpoint(Checkpoint why);
    Log& log() { return log_; }
    Random& random() { return random_; }
    DeviceClock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    ContactDispatcher& contacts() { return contacts_; }
    void set_physics(std::unique_ptr<PhysicsHook> physics) { physics_ = std::move(physics); }
    PhysicsHook* physics() const { return physics_.get(); }

    template <class S>
    S& service() {
        auto it = services_.find(typeid(S));
        if (it != services_.end()) return static_cast<S&>(*it->second);
        std::unique_ptr<S> created;
        if constexpr (std::is_constructible_v<S, Engine&>)
            created = std::make_unique<S>(*this);
        else
            created = std::make_unique<S>();
        S& ref = *created;
        service_order_.push_back(created.get());
        services_.emplace(typeid(S), std::move(created));
        return ref;
    }
    template <class S>
    S* find_service() const {
        auto it = services_.find(typeid(S));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    // Installs a ready-made service (replacing any of the same type).
    template <class S>
    S& install_service(std::unique_ptr<S> s) {
        S& ref = *s;
        auto it = services_.find(typeid(S));
        if (it != services_.end()) {
            std::erase(service_order_, it->second.get());
            services_.erase(it);
        }
        service_order_.push_back(s.get());
        services_.emplace(typeid(S), std::move(s));
        return ref;
    }

  private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;

    void attach_component(GameObject& owner, Component& c);
    void set_component_enabled(Component& c, bool value);
    void set_object_active(GameObject& o, bool value);
    void refresh_activity(GameObject& o);
    void reparented(GameObject& o);
    void activate_behaviour(Behaviour& b);  // awake if due, then on_enable when enabled
    void become_live(Behaviour& b);
    void become_unlive(Behaviour& b);
    void run_pending_starts();
    void unlist(Behaviour& b);
    void sync_running(Behaviour& b);  // after started_, live_ or update_idle_ changed
    void destroy_tree_hooks(GameObject& o);
    void mark_destroyed(GameObject& o);
    void free_destroyed(bool force);
    void unload_scene();
    // By index: a hook may create the first instance of another service.
    template <class Fn>
    void each_service(Fn&& fn) {
        for (std::size_t i = 0; i < service_order_.size(); ++i) fn(*service_order_[i]);
    }
    void flush_batch(std::vector<GameObject*> created);

    double time_ = 0, unscaled_time_ = 0, delta_time_ = 0, unscaled_delta_time_ = 0;
    double fixed_delta_time_ = 0.02, time_scale_ = 1, accumulator_ = 0;
    std::uint64_t frame_count_ = 0;
    std::uint64_t last_component_id_ = 0;
    TransformClock transform_clock_;
    std::uint64_t layer_changes_ = 0;
    bool in_fixed_ = false;
    FramePhase phase_ = FramePhase::Between;
    FrameTiming timing_;

    struct SceneEntry {
        SceneBuilder builder;   // a built-in scene, or
        ScenePreparer prepare;  // one read when it is loaded
    };
    std::map<std::string, SceneEntry, std::less<>> scenes_;
    int loading_depth_ = 0;
    std::optional<std::string> requested_scene_;
    std::string active_scene_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<GameObject*> roots_;
    // Behaviours whose class has update, late_update, fixed_update (in that
    // order), each in creation order. The loops read only `running`, so a
    // behaviour's memory is touched only to call it.
    struct FrameList {
        std::vector<Behaviour*> members;  // null once destroyed
        std::vector<Behaviour*> running;  // the member while started and live, else null
    };
    FrameList frame_lists_[3];
    std::vector<Ref<Behaviour>> pending_start_;
    std::vector<Ref<Behaviour>> starting_;
    bool has_destroyed_ = false;
    std::vector<const Collider*> held_;      // scratch for free_destroyed
    std::vector<std::size_t> batch_starts_;  // where each open batch begins in batch_
    std::vector<GameObject*> batch_;

    Log log_;
    Random random_;
    DeviceClock clock_;
    Scheduler scheduler_;
    ContactDispatcher contacts_;
    std::unique_ptr<PhysicsHook> physics_;
    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> service_order_;
};

}  // namespace hp
