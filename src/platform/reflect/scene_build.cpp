/*
 * Builds scene and template documents into an engine in two passes. add_scene or add_copy walks
 * the entries, creates objects and components, and queues each field value in pending_. set_fields
 * then converts and sets the values, each in the scope of the file that wrote it, once the objects
 * they may refer to exist. The queue points into the documents, so these must stay alive and
 * unchanged until set_fields is done. check_by_building runs both passes in a scratch engine and
 * discards the result.
 */
#include "platform/reflect/scene_build.hpp"

#include "platform/engine/engine.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/layers_file.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {

// Resolves references from the root of the file that wrote the value, and
// looks templates up beside that file.
class LoadContext final : public FieldContext {
  public:
    LoadContext(Engine& engine, PrefabLibrary& library, GameObject* root,
                const std::filesystem::path& dir, const std::vector<GameObject*>& scene_roots)
        : engine_(engine), library_(library), root_(root), dir_(dir), scene_roots_(scene_roots) {}

    Engine& engine() override { return engine_; }

    GameObject* resolve(std::string_view path) override {
        if (path.empty()) return nullptr;
        if (root_) {
            // Inside a copy: "." is its root, and nothing outside it is reached.
            GameObject* found = root_->find(path);
            // Whatever find returns must lie under the copy's root, otherwise the reference counts
            // as naming nothing.
            return found && found->transform().is_child_of(root_->transform()) ? found : nullptr;
        }
        // "/Yard/Gate" and "Yard/Gate" are the same: first is "Yard", rest is "Gate".
        if (path.front() == '/') path.remove_prefix(1);
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (first.empty() || first == "." || first == "..") return nullptr;
        // Root names need not be unique. A root of the right name that lacks the rest of the path
        // is passed over, and the next one of that name is tried.
        for (GameObject* r : scene_roots_) {
            if (r->destroyed() || r->name() != first) continue;
            if (GameObject* found = r->find(rest)) return found;
        }
        return nullptr;
    }

    std::shared_ptr<const PrefabDoc> prefab(std::string_view name) override {
        return library_.load(name, dir_);
    }

    // With root "Truck", its grandchild "Handle" below "Door" is "Door/Handle". For an object
    // outside the copy the walk ends at the top of the hierarchy, which gives its full path.
    std::string path_of(const GameObject& object) override {
        if (!root_ || &object == root_) return root_ ? "." : object.path();
        std::string out;
        for (const GameObject* o = &object; o && o != root_; o = o->parent())
            out = out.empty() ? o->name() : o->name() + "/" + out;
        return out;
    }

  private:
    Engine& engine_;
    PrefabLibrary& library_;
    GameObject* root_;
    const std::filesystem::path& dir_;
    const std::vector<GameObject*>& scene_roots_;
};

}  // namespace

// Called for the outermost entry first and then inwards, so the first entry to give a key keeps
// it. Layer name and number count as one key: a number in the including entry beats a name in the
// template's root.
void DocBuilder::Pose::take(const ObjectDoc& d) {
    if (!name && d.name) name = &d;
    if (!tag && d.tag) tag = &d;
    if (!layer && (d.layer_name || d.layer_number)) layer = &d;
    if (!active && d.active) active = &d;
    if (!position && d.position) position = &d;
    if (!rotation && d.rotation) rotation = &d;
    if (!scale && d.scale) scale = &d;
}

// Makes a new scope on each call, even for a file already seen, because two copies of one template
// have different roots. Only the address of `file` is kept, so it must belong to the document, not
// to a temporary.
DocBuilder::Scope& DocBuilder::scope_for(const std::filesystem::path& file) {
    scopes_.push_back({&file, folder_of(file), nullptr});
    return scopes_.back();
}

// For a copy the path starts at the copy's root: "Truck/Door", even when the copy hangs under
// "Yard".
std::string DocBuilder::object_path(const GameObject& o) const {
    if (!copy_root_) return o.path();
    std::string out;
    for (const GameObject* p = &o; p; p = p->parent()) {
        out = out.empty() ? p->name() : p->name() + "/" + out;
        if (p == copy_root_) break;
    }
    return out;
}

// Follows a chain of including entries down to the plain one, which creates the single object they
// all describe. `pose` is passed by value, so it gathers keys along this chain only; children
// start with an empty one.
GameObject& DocBuilder::entry(const ObjectDoc& d, GameObject* parent, Scope& scope, Pose pose) {
    pose.take(d);
    if (!d.prefab) return plain(d, parent, scope, pose);
    Scope& inner = scope_for(d.prefab->file);
    GameObject& o = entry(d.prefab->root, parent, inner, pose);
    // Fields queued during the call above already point to `inner`; its root is not read until
    // set_fields, so filling it in now is early enough.
    inner.root = &o;
    // After the template's own fields, in the order written.
    for (const OverrideDoc& ov : d.overrides) {
        // Looked up before this entry's own children are added, so the path is matched against
        // what the template created. If the template sets a field to 5 and the override says 8,
        // both are queued and the 8 is set last.
        GameObject* target = ov.path.empty() ? &o : o.find(ov.path);
        Component* c = target ? type_registry().component_of(*target, *ov.type) : nullptr;
        if (!c)
            throw SceneError(*scope.file, object_path(o), ov.field.key,
                             "the copy has no such object or component");
        // Messages name the entry that wrote the override; its key holds the path.
        pending_.push_back({c, &ov.field, &scope, &o});
    }
    for (const ObjectDoc& child : d.children) entry(child, &o, scope, {});
    return o;
}

GameObject& DocBuilder::plain(const ObjectDoc& d, GameObject* parent, Scope& scope,
                              const Pose& pose) {
    GameObject& o = engine_.create_object(pose.name ? *pose.name->name : std::string(), parent);
    if (!parent) roots_.push_back(&o);
    // Creation is depth first, so the first object made for a copy is its root.
    if (copying_ && !copy_root_) copy_root_ = &o;
    if (pose.tag) o.set_tag(*pose.tag->tag);
    if (pose.layer) set_layer(o, *pose.layer, scope);
    Transform& t = o.transform();
    if (pose.position) t.set_local_position(*pose.position->position);
    if (pose.rotation) t.set_local_euler_angles(*pose.rotation->rotation);
    if (pose.scale) t.set_local_scale(*pose.scale->scale);
    if (pose.active && !*pose.active->active) o.set_active(false);

    const TypeInfo* transform = type_registry().find(typeid(Transform));
    for (const ComponentDoc& cd : d.components) {
        // "Transform" entries describe the object's own Transform.
        Component* c = cd.type == transform ? static_cast<Component*>(&t)
                                            : &o.add_component(cd.type->create());
        if (!cd.enabled) c->set_enabled(false);
        // Queued with the scope of this file, so that references and template names in the value
        // are taken from here even when another file includes this one.
        for (const FieldDoc& f : cd.fields) pending_.push_back({c, &f, &scope, &o});
    }
    for (const ObjectDoc& child : d.children) entry(child, &o, scope, {});
    return o;
}

void DocBuilder::set_layer(GameObject& o, const ObjectDoc& d, const Scope& scope) {
    // The table is read when a file first names a layer, so the physics has it too.
    const CollisionLayers& layers = collision_layers(engine_, library_.search_dirs);
    std::optional<int> layer = d.layer_number;
    if (d.layer_name) layer = layers.find(*d.layer_name);
    // Reached only with an unknown name: Pose picks an entry for its layer only if it has a name
    // or a number, so layer_name is set here.
    if (!layer)
        throw SceneError(*scope.file, object_path(o), "layer",
                         "no layer is named \"" + *d.layer_name + "\" (names are in layers.json)");
    o.set_layer(*layer);
}

void DocBuilder::add_scene(const SceneDoc& doc) {
    Scope& scope = scope_for(doc.file);
    pending_.reserve(pending_.size() + doc.objects.size() * 4);
    try {
        for (const ObjectDoc& e : doc.objects) entry(e, nullptr, scope, {});
    } catch (const SceneError&) {
        throw;
    } catch (const std::exception& e) {
        throw SceneError(doc.file, e.what());
    }
}

GameObject& DocBuilder::add_copy(const PrefabDoc& doc, GameObject* parent) {
    copying_ = true;
    Scope& scope = scope_for(doc.file);
    try {
        GameObject& root = entry(doc.root, parent, scope, {});
        scope.root = &root;
        return root;
    } catch (const SceneError&) {
        throw;
    } catch (const std::exception& e) {
        throw SceneError(doc.file, e.what());
    }
}

// The given pose is in world space and replaces the position and rotation the template gave its
// root; the scale stays.
GameObject& DocBuilder::add_copy(const PrefabDoc& doc, Vec3 position, Quat rotation,
                                 GameObject* parent) {
    GameObject& root = add_copy(doc, parent);
    root.transform().set_position(position);
    root.transform().set_rotation(rotation);
    return root;
}

// Runs in queue order, so later values for the same field win. The queue is not emptied, and a
// second call would set everything again.
void DocBuilder::set_fields() {
    for (const Pending& p : pending_) {
        LoadContext ctx(engine_, library_, p.scope->root, p.scope->dir, roots_);
        try {
            p.field->field->set(*p.component, p.field->value, ctx);
        } catch (const std::exception& e) {
            throw SceneError(*p.scope->file, object_path(*p.object), p.field->key, e.what());
        }
    }
}

namespace {
// The batch is aborted on success as well as on failure, so nothing built here ever becomes live.
// The library is the caller's own, so templates loaded during the check stay in its cache.
template <class Add>
void build_and_discard(PrefabLibrary& library, Add add) {
    Engine scratch;
    scratch.begin_batch();
    try {
        DocBuilder builder(scratch, library);
        add(builder);
        builder.set_fields();
    } catch (...) {
        scratch.abort_batch();
        throw;
    }
    scratch.abort_batch();
}
}  // namespace

void check_by_building(const SceneDoc& doc, PrefabLibrary& library) {
    build_and_discard(library, [&](DocBuilder& b) { b.add_scene(doc); });
}

// PrefabLibrary::get calls this while the template's entry is in Checking; the copy has no parent
// and keeps the template's own pose.
void check_by_building(const PrefabDoc& doc, PrefabLibrary& library) {
    build_and_discard(library, [&](DocBuilder& b) { b.add_copy(doc); });
}

}  // namespace hp
