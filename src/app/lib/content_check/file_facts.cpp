/*
 * Walks the object tree of one scene or template document and collects what it uses: component
 * types, scenes it loads, template files, list lengths and materials, plus findings for what does
 * not resolve. `facts_of` starts `Reader::walk` at each root; `walk` recurses through the children
 * and hands component fields and overrides to `field`, which passes them on to `calls` and
 * `assets`. All of it gathers in `Reader::facts`, which is moved out at the end. A `Scope` travels
 * along to say where the targets of bound calls are looked up.
 */
#include "app/lib/content_check/file_facts.hpp"

#include <algorithm>
#include <string_view>

#include "platform/engine/assets.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp::content_check {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Operations that load a scene whose name is fixed in the code, not written
// in the content.
struct FixedLoad {
    // `call` is compared with the whole text of a bound call, so it must be spelled
    // "Type.operation" exactly as the content writes it.
    std::string_view call, scene;
};
constexpr FixedLoad kFixedLoads[] = {{"VehicleSelect.buyFromShop", "Shop"},
                                     {"VehicleSelect.hoems", "giris"},
                                     {"Success.giris", "giris"},
                                     {"Success.Exit", "giris"},
                                     {"LevelSelectReturn.Open", "giris"}};

// Types whose scene-name field has a default the content need not write.
struct DefaultLoad {
    // Counts only when the component leaves `field` out: a PauseMen without "garageName" loads
    // Garage, while one that writes the field is judged by the value written.
    std::string_view type, field, scene;
};
constexpr DefaultLoad kDefaultLoads[] = {{"PauseMen", "garageName", "Garage"},
                                         {"Success", "garageName", "Garage"}};

// Components that a behaviour adds to its own object at run time: an object
// with the first has the second as well, for bound calls and for the types used.
struct AddedAtRunTime {
    // Used twice: `walk` adds `added` to the file's types, and `gains` lets a bound call to it
    // resolve.
    std::string_view by, added;
};
constexpr AddedAtRunTime kAddedAtRunTime[] = {{"TimeVideoOffer", "odulsure"}};

// Tells whether `entry` will have `type` at run time though the document does not list it. A call
// to odulsure on an object with TimeVideoOffer passes this way.
bool gains(const ObjectDoc& entry, const TypeInfo& type) {
    for (const AddedAtRunTime& a : kAddedAtRunTime)
        if (a.added == type.name)
            if (const TypeInfo* by = type_registry().find(a.by); by && has_component(entry, *by))
                return true;
    return false;
}

// A string field that names a scene to load ("garageName", "sceneName").
bool names_a_scene(std::string_view field) {
    // The match is broad on purpose of recall: a field that merely ends in "Name" passes too, and
    // `field` then drops it unless its value is one of the content's scene names.
    return field.find("scene") != std::string_view::npos ||
           field.find("Scene") != std::string_view::npos || field.ends_with("Name");
}

// The objects a bound call's target is found among: a scene's roots (the
// path's first part names one of them), or one root the path starts inside.
struct Scope {
    // Not owned; the documents must outlive the scope. When `inside` is set, just the first root
    // is used.
    std::vector<const ObjectDoc*> roots;
    bool inside = false;

    // Finds the object a target path names, or null. From a scene, "Canvas/Panel/Button" looks for
    // a root called "Canvas" and then for "Panel/Button" below it; from inside a template or copy
    // the whole path is looked up from the root.
    const ObjectDoc* resolve(std::string_view path) const {
        if (inside) return roots.empty() ? nullptr : find_entry(*roots.front(), path);
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Roots may share a name, so a root that matches but lacks the rest of the path does not
        // end the search.
        for (const ObjectDoc* r : roots)
            if (effective_name(*r) == first)
                if (const ObjectDoc* found = find_entry(*r, rest)) return found;
        return nullptr;
    }
};

// Collects pointers to the objects that hold an "asset" string, at any depth. They point into `j`,
// which must stay alive and unchanged while they are used. An object that matches is not searched
// further.
void asset_names(const json& j, std::vector<const json*>& out) {
    if (j.is_object()) {
        if (j.contains("asset") && j["asset"].is_string()) {
            out.push_back(&j);
            return;
        }
        for (const auto& [k, v] : j.items()) asset_names(v, out);
    } else if (j.is_array()) {
        for (const json& v : j) asset_names(v, out);
    }
}

// Takes an object as a template reference only if "prefab" is its single key. With other keys
// beside it, the object's values are searched instead, and the plain "prefab" string among them
// adds nothing.
void template_names(const json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        if (j.size() == 1 && j.contains("prefab") && j["prefab"].is_string())
            out.push_back(j["prefab"].get<std::string>());
        else
            for (const auto& [k, v] : j.items()) template_names(v, out);
    } else if (j.is_array()) {
        for (const json& v : j) template_names(v, out);
    }
}

class Reader {
  public:
    // `shown` and `scene_names` are kept as a view and a reference, so both must outlive the
    // reader.
    Reader(Engine& scratch, const fs::path& file, std::string_view shown,
           const std::set<std::string>& scene_names, const fs::path& clip_dir)
        : scratch_(scratch),
          file_(file),
          shown_(shown),
          scene_names_(scene_names),
          clip_dir_(clip_dir) {}

    FileFacts facts;

    // Visits `entry` and then its children, depth first. `parent` is empty for a root, which gives
    // paths such as "Canvas" and then "Canvas/Panel" in the findings.
    void walk(const ObjectDoc& entry, const std::string& parent, const Scope& scope) {
        const std::string path =
            parent.empty() ? effective_name(entry) : parent + "/" + effective_name(entry);
        if (entry.prefab) facts.templates.insert(entry.prefab->file);
        for (const ComponentDoc& c : entry.components) {
            // A component without a resolved type has no name or fields to go by.
            if (!c.type) continue;
            facts.types.insert(c.type->name);
            for (const AddedAtRunTime& a : kAddedAtRunTime)
                if (c.type->name == a.by) facts.types.insert(std::string(a.added));
            for (const DefaultLoad& d : kDefaultLoads)
                if (c.type->name == d.type &&
                    std::none_of(c.fields.begin(), c.fields.end(), [&](const FieldDoc& f) {
                        return f.field && f.field->name == d.field;
                    }))
                    facts.scenes.insert(std::string(d.scene));
            for (const FieldDoc& f : c.fields) field(*c.type, f, path, scope);
        }
        // Overrides are fields written for objects inside the copy, so the finding's path is the
        // copy's path plus the override's own; an empty override path means the copy's root.
        if (!entry.overrides.empty()) {
            // An override's bound calls name objects from the copy's root.
            const Scope copy{{&entry}, true};
            for (const OverrideDoc& o : entry.overrides)
                if (o.type)
                    field(*o.type, o.field, o.path.empty() ? path : path + "/" + o.path, copy);
        }
        // Children go back to the file's own scope; the copy's scope holds for the overrides
        // alone.
        for (const ObjectDoc& child : entry.children) walk(child, path, scope);
    }

  private:
    void add(const std::string& path, std::string what) {
        facts.findings.push_back({std::string(shown_), path, std::move(what)});
    }

    // Runs one field value through the checks, which are independent of each other: a value may
    // name a scene, hold templates, count as a list and refer to assets.
    void field(const TypeInfo& type, const FieldDoc& f, const std::string& path,
               const Scope& scope) {
        if (!f.field) return;
        const std::string key = type.name + "." + f.field->name;
        if (f.field->kind == "bound calls") calls(key, f.value, path, scope);
        // The string test must come first, since `get<std::string>` throws on other kinds of JSON
        // value.
        if (f.value.is_string() && names_a_scene(f.field->name) &&
            scene_names_.contains(f.value.get<std::string>()))
            facts.scenes.insert(f.value.get<std::string>());
        std::vector<std::string> named;
        template_names(f.value, named);
        for (const std::string& name : named) {
            try {
                // `locate` throws for a name it cannot find. Catching it per name turns the
                // failure into a finding and lets the rest of the file be read.
                facts.templates.insert(
                    scratch_.service<PrefabLibrary>().locate(name, file_.parent_path()));
            } catch (const std::exception&) {
                add(path, key + ": no template \"" + name + "\"");
            }
        }
        // Empty lists are recorded too, with length 0, so they can disagree with a filled one.
        if (f.value.is_array())
            facts.lists.push_back(
                {std::string(shown_), path, type.name, f.field->name, f.value.size()});
        assets(type, f, key, path);
    }

    void calls(const std::string& key, const json& list, const std::string& path,
               const Scope& scope) {
        if (!list.is_array()) return;
        for (const json& e : list) {
            if (!e.is_object() || !e.contains("target") || !e.contains("call")) continue;
            const std::string target = e["target"].get<std::string>();
            const std::string call = e["call"].get<std::string>();
            const json args = e.value("args", json::array());
            // Scenes are noted before the target is checked, so a call whose object is missing
            // still counts as loading the scene it names.
            for (const json& a : args)
                if (a.is_string() && scene_names_.contains(a.get<std::string>()))
                    facts.scenes.insert(a.get<std::string>());
            for (const FixedLoad& l : kFixedLoads)
                if (call == l.call) facts.scenes.insert(std::string(l.scene));
            // Splits at the last dot: "VehicleSelect.buyFromShop" gives the type "VehicleSelect"
            // and the operation "buyFromShop".
            const auto dot = call.rfind('.');
            const TypeInfo* type = type_registry().find(call.substr(0, dot));
            if (!type || target.starts_with('#')) continue;  // tags are found at run time
            const std::string what = key + ": the bound call " + target + ": " + call;
            const ObjectDoc* to = scope.resolve(target);
            if (!to) {
                add(path, what + " names no object");
                continue;
            }
            // A component added at run time is as good a target as a written one.
            if (!has_component(*to, *type) && !gains(*to, *type)) {
                add(path, what + " resolves to nothing: " + target + " has no " + type->name);
                continue;
            }
            const std::string op = call.substr(dot + 1);
            // The operation found may take another number of arguments than the call writes. Two
            // arguments for an operation that takes one are reported; none for an operation that
            // takes one are accepted.
            const OpInfo* fit = type->op(op, args.size());
            // With no arguments written, a slider's call receives its value.
            if (fit && fit->arity != args.size() && !(args.empty() && fit->arity == 1))
                add(path, what + " gives " + std::to_string(args.size()) + " arguments, " +
                              type->name + "." + op + " takes " + std::to_string(fit->arity));
        }
    }

    // The kind of each asset a field names is what the field makes of it:
    // the field is set on a component of its own in the scratch engine, and
    // the engine's assets then hold the names under their kinds.
    void assets(const TypeInfo& type, const FieldDoc& f, const std::string& key,
                const std::string& path) {
        // These point into `f.value`, which setting the field below leaves untouched because it is
        // read through a const reference.
        std::vector<const json*> refs;
        asset_names(f.value, refs);
        if (refs.empty() || !type.create) return;
        try {
            // On an inactive object of its own: no component wakes.
            GameObject& holder = scratch_.create_object("content check");
            // Must come before `add_component`, so that the component joins an object that is
            // already inactive.
            holder.set_active(false);
            Component& component = holder.add_component(type.create());
            SceneContext context(scratch_);
            f.field->set(component, f.value, context);
        } catch (const std::exception&) {
            return;  // a field of references: its own load reports what is wrong
        }
        // Looked up after the field is set, because setting it is what brings the names into the
        // engine's assets.
        const Assets& a = scratch_.service<Assets>();
        for (const json* r : refs) {
            const std::string name = (*r)["asset"].get<std::string>();
            if (a.find<AudioClip>(name)) {
                if (!fs::is_regular_file(clip_dir_ / (name + ".wav")))
                    add(path, key + ": no clip \"" + name + "\" (no " +
                                  (clip_dir_.filename() / (name + ".wav")).string() + ")");
            } else if (a.find<Material>(name)) {
                // No finding is made here for a material without a look, since another reference
                // to the same name may state one. The name and the stated look are kept apart for
                // that comparison.
                facts.materials.push_back({path, name});
                if (r->contains("color") || r->contains("texture") || r->contains("emission"))
                    facts.stated_materials.insert(name);
            }
        }
    }

    // Shared with the caller; the objects and assets made while reading stay in it after this
    // reader is gone.
    Engine& scratch_;
    fs::path file_;
    std::string_view shown_;
    const std::set<std::string>& scene_names_;
    fs::path clip_dir_;
};

}  // namespace

// `is_template` becomes `Scope::inside`: targets in a template are paths from its root, while in a
// scene the first part names a root.
FileFacts facts_of(Engine& scratch, const fs::path& file, std::string_view shown,
                   const std::vector<const ObjectDoc*>& roots, bool is_template,
                   const std::set<std::string>& scene_names, const fs::path& clip_dir) {
    Reader reader(scratch, file, shown, scene_names, clip_dir);
    const Scope scope{roots, is_template};
    for (const ObjectDoc* r : roots) reader.walk(*r, "", scope);
    // Moves the sets and lists out rather than copying them; the reader is not used again.
    return std::move(reader.facts);
}

}  // namespace hp::content_check
