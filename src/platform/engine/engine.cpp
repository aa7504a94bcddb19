#include "platform/engine/engine.hpp"

#include <algorithm>

namespace hp {

namespace {
constexpr double kStepTolerance = 1e-9;

// Calls `hook` on every running behaviour of a frame list, in order. The size
// is re-read at each step: behaviours made by a hook join the list (as null,
// not having started) and ones stopped or destroyed read null at once.
// Behaviours lie scattered in memory and the loop is bound by fetching them,
// so the one a few places ahead is prefetched; not an empty place, though
// (behaviours idle in their update leave many): a prefetch of address 0 is
// not free.
template <class Hook>
void run_frame_list(const std::vector<Behaviour*>& list, Hook hook) {
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < list.size(); ++i) {
#if defined(__GNUC__) || defined(__clang__)
        if (i + kAhead < list.size())
            if (Behaviour* ahead = list[i + kAhead]) __builtin_prefetch(ahead);
#endif
        if (Behaviour* b = list[i]) hook(*b);
    }
}

// Restores a value when the scope ends, by return or by a throw.
template <class T>
class Restore {
  public:
    Restore(T& slot, T value) : slot_(slot), value_(value) {}
    ~Restore() { slot_ = value_; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

  private:
    T& slot_;
    T value_;
};

template <class Fn>
void for_each_behaviour(GameObject& o, Fn&& fn) {
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (c->is_behaviour() && !c->removed()) fn(*static_cast<Behaviour*>(c));
    }
}
}  // namespace

Engine::Engine() : scheduler_(*this) {}

Engine::~Engine() {
    ++loading_depth_;  // destroy hooks cannot start another load now
    unload_scene();
    scheduler_.clear();
    service_order_.clear();
    services_.clear();
}

// ---------------------------------------------------------------- frame

void Engine::frame(double dt) {
    // A hook that throws leaves the engine between frames, not in a phase
    // that would defer every later load.
    Restore<FramePhase> phase_after(phase_, FramePhase::Between);
    Restore<bool> fixed_after(in_fixed_, false);
    if (dt < 0) dt = 0;
    ++frame_count_;
    timing_.begun = std::chrono::steady_clock::now();
    each_service([](Service& s) { s.frame_begin(); });

    // 1. Pending scene load.
    phase_ = FramePhase::SceneLoad;
    if (auto request = std::exchange(requested_scene_, std::nullopt)) load_scene_now(*request);

    // 2. Time, queued service events, start.
    phase_ = FramePhase::Start;
    unscaled_delta_time_ = dt;
    unscaled_time_ += dt;
    delta_time_ = dt * time_scale_;
    time_ += delta_time_;
    each_service([](Service& s) { s.before_start(); });
    run_pending_starts();

    // 3. Fixed steps: fixed_update, physics, callbacks.
    phase_ = FramePhase::Physics;
    const auto physics_begun = std::chrono::steady_clock::now();
    accumulator_ += delta_time_;
    while (accumulator_ + kStepTolerance >= fixed_delta_time_ && fixed_delta_time_ > 0) {
        accumulator_ -= fixed_delta_time_;
        in_fixed_ = true;
        run_frame_list(frame_lists_[2].running, [](Behaviour& b) { b.fixed_update(); });
        if (physics_) physics_->step(fixed_delta_time_, contacts_);
        contacts_.deliver_step(log_);
        in_fixed_ = false;
    }
    if (accumulator_ < 0) accumulator_ = 0;
    timing_.physics_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - physics_begun).count();

    // 4. Start for behaviours enabled during the physics step.
    phase_ = FramePhase::LateStart;
    run_pending_starts();

    // 5. Update.
    phase_ = FramePhase::Update;
    run_frame_list(frame_lists_[0].running, [](Behaviour& b) { b.update(); });

    // 6. Sequences whose wait ended.
    phase_ = FramePhase::Waits;
    scheduler_.resume_waits();

    // 7. Late update.
    phase_ = FramePhase::LateUpdate;
    run_frame_list(frame_lists_[1].running, [](Behaviour& b) { b.late_update(); });

    // 8. End of frame.
    phase_ = FramePhase::EndOfFrame;
    scheduler_.resume_end_of_frame();

    // 9. Free what was destroyed; a load requested now waits for step 1.
    phase_ = FramePhase::Cleanup;
    free_destroyed(false);
    scheduler_.end_frame();
    each_service([](Service& s) { s.frame_end(); });
}

void Engine::run_pending_starts() {
    // Behaviours enabled by a start() in this loop start in it too.
    while (!pending_start_.empty()) {
        starting_.clear();
        std::swap(starting_, pending_start_);
        for (std::size_t i = 0; i < starting_.size(); ++i) {
            Behaviour* b = starting_[i].get();
            if (!b || b->started_ || !b->live_) continue;
            b->started_ = true;
            sync_running(*b);
            try {
                b->start();
            } catch (...) {
                // The ones not reached yet still start, at the next chance.
                pending_start_.insert(pending_start_.begin(),
                                      starting_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                      starting_.end());
                starting_.clear();
                throw;
            }
        }
    }
    starting_.clear();
}

void Engine::set_time_scale(double s) {
    const bool stopping = time_scale_ > 0 && !(s > 0);
    time_scale_ = s < 0 ? 0 : s;
    if (stopping) checkpoint(Checkpoint::Pause);
}

void Engine::checkpoint(Checkpoint why) {
    each_service([why](Service& s) { s.checkpoint(why); });
}

// ---------------------------------------------------------------- scenes

void Engine::register_scene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = SceneEntry{std::move(builder), {}};
}

void Engine::register_scene_source(std::string name, ScenePreparer prepare) {
    scenes_[std::move(name)] = SceneEntry{{}, std::move(prepare)};
}

bool Engine::has_scene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

std::vector<std::string> Engine::scene_names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : scenes_) out.push_back(name);
    return out;
}

void Engine::load_scene(std::string_view name) {
    requested_scene_ = std::string(name);
}

void Engine::load_scene_now(std::string_view name) {
    // Loading at once now would free what is still being walked: wait for step 1.
    const bool in_frame = phase_ != FramePhase::Between && phase_ != FramePhase::SceneLoad;
    if (loading_depth_ > 0 || in_frame) {
        log_.write(std::string("scene load during a ") +
                   (loading_depth_ > 0 ? "scene load" : "frame") +
                   " deferred to the next frame: " + std::string(name));
        load_scene(name);
        return;
    }
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log_.write("scene not found: " + std::string(name));
        return;
    }
    // Copies: preparing or building may register scenes again.
    SceneBuilder builder =
        it->second.builder ? it->second.builder : ScenePreparer(it->second.prepare)();
    ++loading_depth_;
    Restore<int> depth_after(loading_depth_, loading_depth_ - 1);
    unload_scene();
    active_scene_ = std::string(name);
    begin_batch();
    try {
        builder(*this);
    } catch (...) {
        abort_batch();
        throw;
    }
    end_batch();
    checkpoint(Checkpoint::SceneLoad);
}

void Engine::unload_scene() {
    FramePhase saved = phase_;
    // Destroy hooks may create objects; those go too. A few rounds with hooks,
    // then whatever is still left goes without hooks.
    for (int round = 0; round < 4; ++round) {
        auto roots = root_objects();
        if (roots.empty()) break;
        for (GameObject* root : roots) destroy(*root);
    }
    for (GameObject* root : root_objects()) mark_destroyed(*root);
    scheduler_.clear();
    contacts_.clear();
    free_destroyed(true);
    if (physics_) physics_->scene_unloaded();
    each_service([](Service& s) { s.scene_unloaded(); });
    accumulator_ = 0;
    phase_ = saved;
}

// ---------------------------------------------------------------- creation

GameObject& Engine::create_object(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) {
        o.transform_->parent_ = parent->transform_;
        parent->transform_->children_.push_back(o.transform_);
        o.active_in_hierarchy_ = parent->active_in_hierarchy_;
    } else {
        roots_.push_back(&o);
    }
    if (!batch_starts_.empty()) {
        o.in_batch_ = true;
        batch_.push_back(&o);
    }
    return o;
}

void Engine::begin_batch() {
    batch_starts_.push_back(batch_.size());
}

void Engine::end_batch() {
    if (batch_starts_.empty()) return;
    batch_starts_.pop_back();
    if (!batch_starts_.empty()) return;
    flush_batch(std::exchange(batch_, {}));
}

void Engine::abort_batch() {
    if (batch_starts_.empty()) return;
    std::size_t from = batch_starts_.back();
    batch_starts_.pop_back();
    // Freed at step 9 (or the next unload), never here: the frame loop or the
    // caller may still hold pointers to objects destroyed earlier.
    for (std::size_t i = from; i < batch_.size(); ++i) {
        GameObject* o = batch_[i];
        if (o->destroyed()) continue;
        o->in_batch_ = false;
        mark_destroyed(*o);
    }
    batch_.resize(from);
}

void Engine::flush_batch(std::vector<GameObject*> created) {
    for (GameObject* o : created) o->in_batch_ = false;
    for (GameObject* o : created) {
        if (o->destroyed() || !o->active_in_hierarchy_) continue;
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            if (c->removed() || !o->active_in_hierarchy_) continue;
            if (c->is_behaviour())
                activate_behaviour(*static_cast<Behaviour*>(c));
            else
                c->on_state_changed();
        }
    }
}

void Engine::attach_component(GameObject& owner, Component& c) {
    c.id_ = ++last_component_id_;
    if (c.is_behaviour()) {
        auto& b = static_cast<Behaviour&>(c);
        for (int k = 0; k < 3; ++k) {
            if (!(c.Component::frame_hooks_ & (1u << k))) continue;
            FrameList& list = frame_lists_[k];
            b.list_index_[k] = static_cast<std::uint32_t>(list.members.size());
            list.members.push_back(&b);
            list.running.push_back(nullptr);  // not started yet
        }
    }
    c.on_attached();
    if (owner.in_batch_ || owner.being_destroyed() || !owner.active_in_hierarchy_) return;
    if (c.is_behaviour())
        activate_behaviour(static_cast<Behaviour&>(c));
    else
        c.on_state_changed();
}

void Engine::activate_behaviour(Behaviour& b) {
    if (b.being_destroyed()) return;
    if (!b.awoken_) {
        b.awoken_ = true;
        b.awake();
    }
    if (b.enabled_ && !b.destroyed() && b.game_object().active_in_hierarchy_ && !b.live_)
        become_live(b);
}

void Engine::unlist(Behaviour& b) {
    for (int k = 0; k < 3; ++k) {
        if (!(b.Component::frame_hooks_ & (1u << k))) continue;
        frame_lists_[k].members[b.list_index_[k]] = nullptr;
        frame_lists_[k].running[b.list_index_[k]] = nullptr;
    }
}

void Engine::sync_running(Behaviour& b) {
    Behaviour* value = b.started_ && b.live_ && !b.destroyed() ? &b : nullptr;
    for (int k = 0; k < 3; ++k)
        if (b.Component::frame_hooks_ & (1u << k))
            frame_lists_[k].running[b.list_index_[k]] = k == 0 && b.update_idle_ ? nullptr : value;
}

void Engine::become_live(Behaviour& b) {
    b.live_ = true;
    sync_running(b);
    if (!b.started_) pending_start_.emplace_back(&b);
    b.on_enable();
}

void Engine::become_unlive(Behaviour& b) {
    b.live_ = false;
    sync_running(b);
    b.on_disable();
}

// ---------------------------------------------------------------- state changes

void Engine::set_component_enabled(Component& c, bool value) {
    c.enabled_ = value;
    GameObject& o = c.game_object();
    if (o.in_batch_ || !o.active_in_hierarchy_ || c.being_destroyed()) return;
    if (!c.is_behaviour()) {
        c.on_state_changed();
        return;
    }
    auto& b = static_cast<Behaviour&>(c);
    if (value && !b.live_) {
        if (!b.awoken_) {
            b.awoken_ = true;
            b.awake();
        }
        if (b.enabled_ && !b.live_ && !b.destroyed()) become_live(b);
    } else if (!value && b.live_) {
        become_unlive(b);
    }
}

void Engine::set_object_active(GameObject& o, bool value) {
    o.active_self_ = value;
    refresh_activity(o);
}

void Engine::reparented(GameObject& o) {
    bool is_root = o.transform_->parent_ == nullptr;
    auto it = std::find(roots_.begin(), roots_.end(), &o);
    if (is_root && it == roots_.end()) roots_.push_back(&o);
    if (!is_root && it != roots_.end()) roots_.erase(it);
    if (!o.destroyed()) refresh_activity(o);
}

void Engine::refresh_activity(GameObject& o) {
    GameObject* p = o.parent();
    bool now = o.active_self_ && (!p || p->active_in_hierarchy_);
    if (now == o.active_in_hierarchy_) {
        return;
    }
    o.active_in_hierarchy_ = now;
    if (!o.in_batch_ && !o.being_destroyed()) {
        if (now) {
            for (std::size_t i = 0; i < o.components().size(); ++i) {
                Component* c = o.components()[i].get();
                if (c->removed() || !o.active_in_hierarchy_) continue;
                if (c->is_behaviour())
                    activate_behaviour(*static_cast<Behaviour*>(c));
                else
                    c->on_state_changed();
            }
        } else {
            for (std::size_t i = 0; i < o.components().size(); ++i) {
                Component* c = o.components()[i].get();
                if (c->removed()) continue;
                if (c->is_behaviour()) {
                    auto& b = *static_cast<Behaviour*>(c);
                    b.stop_all_sequences();
                    if (b.live_) become_unlive(b);
                } else {
                    c->on_state_changed();
                }
            }
        }
    }
    // Children follow unless a hook above changed this object again.
    if (o.active_in_hierarchy_ != now) return;
    auto children = o.transform_->children_;
    for (Transform* c : children) refresh_activity(c->game_object());
}

// ---------------------------------------------------------------- destruction

void Engine::destroy(GameObject& o) {
    // A destroy hook that destroys this object (or a parent) again finds it dying.
    if (o.being_destroyed()) return;
    o.dying_ = true;  // its children read as dying through it
    destroy_tree_hooks(o);
    mark_destroyed(o);
}

void Engine::destroy_tree_hooks(GameObject& o) {
    if (o.destroyed()) return;
    // Sequences stop first, then on_disable for every live behaviour, then
    // on_destroy for every one that woke. Behaviours added by these hooks never
    // wake, so they get none.
    for_each_behaviour(o, [&](Behaviour& b) {
        if (b.destroyed()) return;
        b.stop_all_sequences();
        if (b.live_) become_unlive(b);
    });
    for_each_behaviour(o, [&](Behaviour& b) {
        if (b.destroyed()) return;
        b.live_ = false;
        sync_running(b);
        if (b.awoken_) b.on_destroy();
    });
    auto children = o.transform_->children_;
    for (Transform* c : children) destroy_tree_hooks(c->game_object());
}

void Engine::mark_destroyed(GameObject& o) {
    if (o.destroyed()) return;
    o.dying_ = true;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->destroyed()) continue;
        if (c->is_behaviour()) {
            auto& b = static_cast<Behaviour&>(*c);
            b.live_ = false;
            b.stop_all_sequences();
            unlist(b);
        }
        c->mark_destroyed();
        c->on_detached();
    }
    o.Object::mark_destroyed();
    has_destroyed_ = true;
    auto children = o.transform_->children_;
    for (Transform* c : children) mark_destroyed(c->game_object());
}

void Engine::destroy(Component& c) {
    if (c.being_destroyed()) return;
    if (&c == &c.game_object().transform()) {
        log_.write("cannot destroy the Transform of " + c.game_object().path());
        return;
    }
    c.dying_ = true;
    if (c.is_behaviour()) {
        auto& b = static_cast<Behaviour&>(c);
        b.stop_all_sequences();
        if (b.live_) become_unlive(b);
        b.live_ = false;
        if (b.awoken_) b.on_destroy();
        b.stop_all_sequences();
        unlist(b);
    }
    c.removed_ = true;
    c.mark_destroyed();
    c.on_detached();
    has_destroyed_ = true;
}

void Engine::free_destroyed(bool force) {
    if (!has_destroyed_) return;
    has_destroyed_ = false;
    // A destroyed collider whose exit is still due stays readable, with its
    // object and that object's parents, until the exit has been delivered.
    // Everything else destroyed goes now.
    held_.clear();
    if (!force) contacts_.collect_held(held_);
    for (const Collider* c : held_)
        for (GameObject* o = &c->game_object(); o; o = o->parent()) o->held_ = true;
    auto held_component = [this](const std::unique_ptr<Component>& c) {
        return std::find(held_.begin(), held_.end(), c.get()) != held_.end();
    };
    auto goes = [](const GameObject& o) { return o.destroyed() && !o.held_; };

    // Unlink the objects that go from parents that stay, then free them.
    for (auto& o : objects_) {
        if (!o->destroyed()) {
            // Components destroyed on their own.
            auto& comps = o->components_;
            for (auto& c : comps)
                if (c->removed() && held_component(c)) has_destroyed_ = true;
            if (std::any_of(comps.begin(), comps.end(), [](auto& c) { return c->removed(); }))
                std::erase_if(comps, [&](auto& c) { return c->removed() && !held_component(c); });
            continue;
        }
        if (o->held_) {
            has_destroyed_ = true;  // try again at the next step 9
            continue;
        }
        Transform* parent = o->transform_->parent_;
        if (parent && !goes(parent->game_object())) std::erase(parent->children_, o->transform_);
    }
    std::erase_if(roots_, [&](GameObject* r) { return goes(*r); });
    std::erase_if(objects_, [&](auto& o) { return goes(*o); });
    for (auto& o : objects_) o->held_ = false;
    held_.clear();
    for (int k = 0; k < 3; ++k) {
        FrameList& list = frame_lists_[k];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.members.size(); ++i) {
            Behaviour* b = list.members[i];
            if (!b) continue;
            b->list_index_[k] = static_cast<std::uint32_t>(kept);
            list.members[kept] = b;
            list.running[kept] = list.running[i];
            ++kept;
        }
        list.members.resize(kept);
        list.running.resize(kept);
    }
}

// ---------------------------------------------------------------- finding

std::vector<GameObject*> Engine::root_objects() const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_)
        if (!r->destroyed()) out.push_back(r);
    return out;
}

std::vector<GameObject*> Engine::all_objects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed()) out.push_back(o.get());
    return out;
}

GameObject* Engine::find_with_tag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->active_in_hierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->active_in_hierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

GameObject* Engine::find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        GameObject* o = find_path(name);
        return o && o->active_in_hierarchy_ ? o : nullptr;
    }
    for (auto& o : objects_)
        if (!o->destroyed() && o->active_in_hierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Engine::find_path(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* r : roots_) {
        if (r->destroyed() || r->name_ != first) continue;
        if (GameObject* found = r->find(rest)) return found;
    }
    return nullptr;
}

}  // namespace hp
