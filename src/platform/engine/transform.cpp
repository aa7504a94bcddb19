#include "platform/engine/transform.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"

namespace hp {

Vec3 Transform::position() const {
    if (!parent_) return local_position_;
    return parent_->transform_point(local_position_);
}

Quat Transform::rotation() const {
    if (!parent_) return local_rotation_;
    return (parent_->rotation() * local_rotation_).normalized();
}

Vec3 Transform::lossy_scale() const {
    if (!parent_) return local_scale_;
    return scale(parent_->lossy_scale(), local_scale_);
}

// Level by level (scale, then rotation, then position, then the parent's):
// a rotated child under a parent with an uneven scale is sheared, which one
// combined scale and rotation cannot express.
Vec3 Transform::transform_point(Vec3 local) const {
    Vec3 in_parent = local_position_ + local_rotation_ * scale(local_scale_, local);
    return parent_ ? parent_->transform_point(in_parent) : in_parent;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    Vec3 in_parent = parent_ ? parent_->inverse_transform_point(world) : world;
    Vec3 v = local_rotation_.inverse() * (in_parent - local_position_);
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; };
    return {div(v.x, local_scale_.x), div(v.y, local_scale_.y), div(v.z, local_scale_.z)};
}

// A change stamps this transform and, once per reading of the clock, its
// descendants: a descendant already stamped after the latest tick handed to a
// reader has its own descendants stamped too (the walk that stamped it went
// on down), so the walk stops there. Every reader of a tick before this change
// thus sees it in `world_stamp_` without looking up the parents.
void Transform::touch() {
    const std::uint64_t read = clock_ ? clock_->read : 0;
    const std::uint64_t tick = clock_ ? ++clock_->now : stamp_ + 1;
    stamp_ = tick;
    const bool marked = world_stamp_ > read && clock_;
    world_stamp_ = tick;
    if (!marked) mark_descendants(tick, read);
}

void Transform::mark_descendants(std::uint64_t tick, std::uint64_t read) {
    for (Transform* c : children_) {
        if (c->world_stamp_ > read && c->clock_) continue;
        c->world_stamp_ = tick;
        c->mark_descendants(tick, read);
    }
}

void Transform::set_position(Vec3 world) {
    assign(local_position_, parent_ ? parent_->inverse_transform_point(world) : world);
}

void Transform::set_rotation(Quat world) {
    assign(local_rotation_,
           parent_ ? (parent_->rotation().inverse() * world).normalized() : world.normalized());
}

void Transform::look_at(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    if (d.length_sq() < 1e-12f) return;
    set_rotation(Quat::look_rotation(d, up));
}

void Transform::set_parent(Transform* parent, bool keep_world) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->is_child_of(*this)) return;  // would make a cycle
    // A destroyed parent is freed at step 9 and would leave this one dangling.
    if (parent && parent->game_object().destroyed()) return;
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossy_scale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    touch();  // a new chain of parents: the world pose may differ
    if (clock_) ++clock_->reparents;
    if (keep_world) {
        set_position(wp);
        set_rotation(wr);
        Vec3 ps = parent_ ? parent_->lossy_scale() : Vec3::one();
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        assign(local_scale_, Vec3{div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    game_object().engine_reparented();
}

namespace {
bool listed(const Transform& parent, const Transform& child) {
    return !child.game_object().destroyed() || parent.game_object().destroyed();
}
}  // namespace

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> out;
    out.reserve(children_.size());
    for (Transform* c : children_)
        if (listed(*this, *c)) out.push_back(c);
    return out;
}

int Transform::child_count() const {
    int n = 0;
    for (Transform* c : children_) n += listed(*this, *c) ? 1 : 0;
    return n;
}

Transform* Transform::child(int index) const {
    if (index < 0) return nullptr;
    for (Transform* c : children_)
        if (listed(*this, *c) && index-- == 0) return c;
    return nullptr;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            if (!cur) return nullptr;
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (!c->game_object().destroyed() && c->game_object().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

bool Transform::is_child_of(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::sibling_index() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

}  // namespace hp
