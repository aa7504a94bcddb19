/*
 * Turns the live scene into plain rows and writes edits back through the type registry. The tree
 * and component views are built afresh on each call: names, flags and field values are copied,
 * with a Ref beside them that leads back to the live object or component. Text edits are parsed
 * first and then take the same path as JSON edits, so lookup, write and log line sit in one place.
 * Editing and store copying report failure as a message, and an empty string means success. The
 * store copy goes through a second SaveStore, so the game's own store is only read.
 */
#include "app/lib/inspector/inspector.hpp"

#include <exception>

#include "platform/engine/engine.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"

namespace hp::inspect {

namespace {

// Parents come before their children: a root gets depth 0, its child 1, a grandchild 2. The
// const_cast is there because the row's Ref takes a non-const object; the walk itself changes
// nothing.
void walk(const GameObject& o, int depth, std::vector<TreeRow>& out) {
    out.push_back({Ref<GameObject>(const_cast<GameObject*>(&o)), depth, o.name(), o.active_self()});
    for (Transform* child : o.transform().children()) walk(child->game_object(), depth + 1, out);
}

}  // namespace

std::vector<TreeRow> Inspector::tree() const {
    std::vector<TreeRow> out;
    for (GameObject* root : engine_.root_objects()) walk(*root, 0, out);
    return out;
}

std::vector<ComponentView> Inspector::components(const GameObject& object) const {
    std::vector<ComponentView> out;
    SceneContext ctx(engine_);
    for (const auto& c : object.components()) {
        // A destroyed component can still be in the object's list, so it is left out here.
        if (c->destroyed()) continue;
        ComponentView view;
        view.component = c.get();
        view.enabled = c->enabled();
        view.type = type_registry().type_of(*c);
        view.type_name = view.type ? view.type->name : "(unregistered)";
        if (view.type)
            for (const FieldInfo& f : view.type->fields) {
                json value;
                // A getter that throws costs only its own row: the message stands in for the value
                // and the remaining fields are still read.
                try {
                    value = f.get(*c, ctx);
                } catch (const std::exception& e) {
                    value = std::string("(unreadable: ") + e.what() + ")";
                }
                view.fields.push_back({f.name, f.kind, std::move(value)});
            }
        out.push_back(std::move(view));
    }
    return out;
}

std::string Inspector::set_field(GameObject& object, std::string_view type, std::string_view field,
                                 const json& value) {
    // Type, component and field are looked up in this order, so the message names the first one
    // that is missing.
    const TypeInfo* t = type_registry().find(type);
    if (!t) return "unknown type \"" + std::string(type) + "\"";
    Component* c = type_registry().component_of(object, *t);
    if (!c) return object.path() + " has no " + std::string(type);
    const FieldInfo* f = t->field(field);
    if (!f) return std::string(type) + " has no field \"" + std::string(field) + "\"";
    SceneContext ctx(engine_);
    try {
        f->set(*c, value, ctx);
    } catch (const std::exception& e) {
        return std::string(type) + "." + std::string(field) + ": " + e.what();
    }
    // The logged value is read back from the component, so the line shows what the field holds
    // after the write, even if its setter adjusted the input.
    engine_.log().write("inspector: " + object.path() + " " + std::string(type) + "." +
                        std::string(field) + " = " + f->get(*c, ctx).dump());
    return {};
}

std::string Inspector::set_field_text(GameObject& object, std::string_view type,
                                      std::string_view field, std::string_view text) {
    const TypeInfo* t = type_registry().find(type);
    const FieldInfo* f = t ? t->field(field) : nullptr;
    // With no field found, set_field returns at one of its own lookups, so the empty json is never
    // written.
    if (!f) return set_field(object, type, field, json());  // names the missing part
    try {
        return set_field(object, type, field, f->from_text(text));
    } catch (const std::exception& e) {
        return std::string(type) + "." + std::string(field) + ": " + e.what();
    }
}

std::vector<std::string> Inspector::log_tail(std::size_t count) const {
    const auto& lines = engine_.log().lines();
    // With 500 lines and a count of 8 this starts at 492. With 5 lines it starts at 0, since the
    // unsigned 5 - 8 would wrap to a huge index.
    const std::size_t from = lines.size() > count ? lines.size() - count : 0;
    return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
}

double Inspector::time_scale() const {
    return engine_.time_scale();
}

void Inspector::set_time_scale(double scale) {
    engine_.set_time_scale(scale);
}

std::string Inspector::write_store(const std::filesystem::path& path) const {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path.string() + " exists already";
    SaveStore& from = save_store(engine_);
    SaveStore copy = SaveStore::open_file(path, engine_.log());
    for (const std::string& key : from.keys())
        if (auto v = from.get(key)) copy.set(key, *v);
    copy.save();
    // save() hands nothing back here, so changes still unsaved after it are the sign that the
    // write failed.
    if (copy.unsaved_changes() > 0) return "cannot write " + path.string();
    engine_.log().write("inspector: the store written to " + path.string() + " (" +
                        std::to_string(from.keys().size()) + " keys)");
    return {};
}

}  // namespace hp::inspect
