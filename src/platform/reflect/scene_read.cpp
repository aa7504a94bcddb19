/*
 * Turns the parsed JSON of a scene or template file into the document structures that scenes are
 * built from. read_scene and read_prefab check the top-level keys first and then give the
 * "objects" list to a Reader, which works down through children by recursion. Component types and
 * fields are looked up in the type registry on the way, so types must be registered before a file
 * is read. Field values are carried along as JSON, not yet checked against the field's kind.
 * Reading stops at the first fault, which leaves as a SceneError.
 */
#include <cfloat>
#include <cmath>

#include "platform/engine/transform.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_parse.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/reflect/value.hpp"

namespace hp {

namespace {

using ojson = nlohmann::ordered_json;

// A value as messages show it, shortened.
std::string shown(const ojson& j) {
    // A dump of up to 60 bytes is kept whole; one of 61 keeps its first 57 and gains three dots,
    // so the result never exceeds 60.
    std::string s = j.dump();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

// Indexes count from zero: slot("children", 1) gives "children[1]", the second entry.
std::string slot(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Walks one file's JSON into the document model; every fault throws a
// SceneError naming this file, the object path and the key.
class Reader {
  public:
    // The reader keeps references to file and templates, so both must outlive it; read_scene and
    // read_prefab use it only within their own call.
    Reader(const std::filesystem::path& file, const TemplateSource& templates)
        : file_(file), dir_(folder_of(file)), templates_(templates) {}

    // Does not return, so the code after a check can rely on the value having passed it.
    [[noreturn]] void fail(std::string_view object, std::string_view key,
                           std::string_view detail) const {
        throw SceneError(file_, object, key, detail);
    }

    // Root entries get an empty parent, so their paths start at their own name. An empty list is
    // valid and gives no objects.
    std::vector<ObjectDoc> objects(const ojson& list) const {
        if (!list.is_array()) fail("", "objects", "expected a list of objects, got " + shown(list));
        std::vector<ObjectDoc> out;
        out.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(object(list[i], "", slot("objects", i)));
        return out;
    }

  private:
    // Reads one entry and, through "children", everything below it. Until the name is known,
    // faults are placed by list position: a nameless second child of "Canvas" is reported as
    // "Canvas/children[1]".
    ObjectDoc object(const ojson& j, const std::string& parent, const std::string& where) const {
        const std::string label = parent.empty() ? where : parent + "/" + where;
        if (!j.is_object()) fail(label, "", "expected an object entry, got " + shown(j));
        ObjectDoc d;
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) fail(label, "name", "expected a string, got " + shown(*it));
            d.name = it->get<std::string>();
        }
        auto prefab = j.find("prefab");
        if (prefab != j.end()) {
            if (!prefab->is_string() || prefab->get_ref<const std::string&>().empty())
                fail(label, "prefab", "expected a template name, got " + shown(*prefab));
            d.prefab_name = prefab->get<std::string>();
            // A fault in the template's own file, or a template that cannot be found, is rethrown
            // as a fault of this entry, with the first message as its detail. The full path is not
            // worked out yet, so the entry is placed by its own name if it has one and by list
            // position otherwise.
            try {
                d.prefab = templates_(d.prefab_name, dir_);
            } catch (const SceneError& e) {
                fail(d.name ? with(parent, *d.name) : label, "prefab", e.what());
            } catch (const FieldError& e) {
                fail(d.name ? with(parent, *d.name) : label, "prefab", e.what());
            }
        } else if (!d.name) {
            fail(label, "name", "missing: every object has a name");
        }
        // A copy may leave out its name, so this waits until the template is loaded. Later faults
        // and the paths of children build on it.
        const std::string path = with(parent, effective_name(d));

        // Keys may come in any order, because the checks on "components" and "overrides" depend
        // only on the template settled above. An unknown key is refused, so a misspelt one is not
        // silently dropped.
        for (auto& [key, value] : j.items()) {
            if (key == "name" || key == "prefab") continue;
            if (key == "tag") {
                if (!value.is_string()) fail(path, key, "expected a string, got " + shown(value));
                d.tag = value.get<std::string>();
            } else if (key == "layer") {
                // A name is stored without being looked up. A number must be a JSON integer from 0
                // to 31: 31 passes, while 32, -1 and 3.0 are refused, as is an empty name.
                if (value.is_string() && !value.get_ref<const std::string&>().empty())
                    d.layer_name = value.get<std::string>();
                else if (value.is_number_integer() && value.get<long long>() >= 0 &&
                         value.get<long long>() < 32)
                    d.layer_number = value.get<int>();
                else
                    fail(path, key, "expected a layer name or 0 to 31, got " + shown(value));
            } else if (key == "active") {
                if (!value.is_boolean())
                    fail(path, key, "expected true or false, got " + shown(value));
                d.active = value.get<bool>();
            } else if (key == "position") {
                d.position = vector(value, path, key);
            } else if (key == "rotation") {
                d.rotation = vector(value, path, key);
            } else if (key == "scale") {
                d.scale = vector(value, path, key);
            } else if (key == "components") {
                if (d.prefab)
                    fail(path, key, "a copy of a template takes no components; use \"overrides\"");
                components(d, value, path);
            } else if (key == "children") {
                if (!value.is_array())
                    fail(path, key, "expected a list of objects, got " + shown(value));
                // Children listed on a copy stay in this entry; the template's document is shared
                // and const, so it does not change.
                d.children.reserve(value.size());
                for (std::size_t i = 0; i < value.size(); ++i)
                    d.children.push_back(object(value[i], path, slot("children", i)));
            } else if (key == "overrides") {
                if (!d.prefab) fail(path, key, "only a copy of a template has overrides");
                overrides(d, value, path);
            } else {
                fail(path, key,
                     d.prefab ? "unknown key (a copy takes prefab, name, tag, layer, active, "
                                "position, rotation, scale, overrides, children)"
                              : "unknown key (an object takes name, tag, layer, active, "
                                "position, rotation, scale, components, children)");
            }
        }
        return d;
    }

    static std::string with(const std::string& parent, const std::string& name) {
        return parent.empty() ? name : parent + "/" + name;
    }

    // Each number is checked as a double before it is narrowed, because casting one beyond the
    // float range is undefined: 1e39 is refused, as FLT_MAX is about 3.4e38. The message shows the
    // whole vector, not just the bad element.
    Vec3 vector(const ojson& j, const std::string& path, std::string_view key) const {
        auto number = [&](const ojson& v) {
            if (!v.is_number() || !std::isfinite(v.get<double>()) ||
                std::fabs(v.get<double>()) > FLT_MAX)
                fail(path, key, "expected [x, y, z], got " + shown(j));
            return static_cast<float>(v.get<double>());
        };
        // The size is checked before indexing, since reading past the end of a const JSON array is
        // undefined.
        if (!j.is_array() || j.size() != 3) fail(path, key, "expected [x, y, z], got " + shown(j));
        return {number(j[0]), number(j[1]), number(j[2])};
    }

    void components(ObjectDoc& d, const ojson& list, const std::string& path) const {
        if (!list.is_array())
            fail(path, "components", "expected a list of components, got " + shown(list));
        // Transform is the one type accepted below without a create function.
        const TypeInfo* transform = type_registry().find(typeid(Transform));
        d.components.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ojson& c = list[i];
            // The list position stands for the component until its type is known; after that,
            // faults name "Type.field".
            const std::string at = slot("components", i);
            if (!c.is_object())
                fail(path, at, "expected a component {\"type\": ...}, got " + shown(c));
            auto t = c.find("type");
            if (t == c.end()) fail(path, at + ".type", "missing: every component names its type");
            if (!t->is_string()) fail(path, at + ".type", "expected a type name, got " + shown(*t));
            const std::string& type_name = t->get_ref<const std::string&>();
            const TypeInfo* type = type_registry().find(type_name);
            if (!type) fail(path, at + ".type", "unknown component type \"" + type_name + "\"");
            if (type != transform && !type->create)
                fail(path, at + ".type", "type \"" + type_name + "\" cannot be created (abstract)");
            ComponentDoc cd;
            cd.type = type;
            cd.fields.reserve(c.size());
            for (auto& [key, value] : c.items()) {
                if (key == "type") continue;
                std::string full = type_name + "." + key;
                // Taken before the field lookup, so a registered field called "enabled" cannot be
                // set from a component entry. Overrides have no such case and need a registered
                // field of that name.
                if (key == "enabled") {
                    if (!value.is_boolean())
                        fail(path, full, "expected true or false, got " + shown(value));
                    cd.enabled = value.get<bool>();
                    continue;
                }
                const FieldInfo* field = type->field(key);
                if (!field) fail(path, full, type_name + " has no field \"" + key + "\"");
                // The value is kept as JSON, with no check of its kind or range here. The entry
                // points into the type's field vector, so adding fields to that type afterwards
                // could leave the pointer dangling.
                cd.fields.push_back({field, std::move(full), nlohmann::json(value)});
            }
            d.components.push_back(std::move(cd));
        }
    }

    // Needs d.prefab to be set, which the caller checks first.
    void overrides(ObjectDoc& d, const ojson& map, const std::string& path) const {
        if (!map.is_object())
            fail(path, "overrides", "expected {\"Type.field\": value, ...}, got " + shown(map));
        for (auto& [key, value] : map.items()) {
            // "Wheels/Left:Wheel.radius" splits at the last colon into target "Wheels/Left" and
            // "Wheel.radius", then at the last dot into type "Wheel" and field "radius". Without a
            // colon the target is empty. "radius", ".radius" and "Wheel." are all refused, for
            // want of a type or a field.
            auto colon = key.rfind(':');
            std::string target = colon == std::string::npos ? "" : key.substr(0, colon);
            std::string target_key = colon == std::string::npos ? key : key.substr(colon + 1);
            auto dot = target_key.rfind('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == target_key.size())
                fail(path, key, "expected \"Type.field\" or \"Child/Path:Type.field\"");
            std::string type_name = target_key.substr(0, dot),
                        field_name = target_key.substr(dot + 1);
            const TypeInfo* type = type_registry().find(type_name);
            if (!type) fail(path, key, "unknown component type \"" + type_name + "\"");
            const FieldInfo* field = type->field(field_name);
            if (!field) fail(path, key, type_name + " has no field \"" + field_name + "\"");
            // A target with ".." anywhere in it is refused even when find_entry returns an entry.
            const ObjectDoc* entry = find_entry(d.prefab->root, target);
            if (!entry || target.find("..") != std::string::npos)
                fail(path, key,
                     "template \"" + d.prefab_name + "\" has no object \"" + target + "\"");
            // An override can change a component the template has, but cannot add one.
            if (!has_component(*entry, *type))
                fail(path, key,
                     "\"" + (target.empty() ? std::string(".") : target) + "\" in template \"" +
                         d.prefab_name + "\" has no " + type_name);
            // The target is moved only here because the messages above still read it.
            d.overrides.push_back({std::move(target), type, {field, key, nlohmann::json(value)}});
        }
    }

    const std::filesystem::path& file_;
    std::filesystem::path dir_;
    const TemplateSource& templates_;
};

template <class Allowed>
void check_top_keys(const ojson& j, const std::filesystem::path& file, Allowed allowed,
                    std::string_view expected) {
    // items() on an array gives its indexes as keys, so without this test a top-level [1] would be
    // reported as an unknown key "0".
    if (!j.is_object())
        throw SceneError(file, "expected a JSON object at the top, got " + shown(j));
    for (auto& [key, value] : j.items())
        if (!allowed(key))
            throw SceneError(file, "", key, "unknown key (expected " + std::string(expected) + ")");
}

}  // namespace

SceneDoc read_scene(const ojson& j, const std::filesystem::path& file,
                    const TemplateSource& templates) {
    check_top_keys(
        j, file, [](const std::string& k) { return k == "scene" || k == "objects"; },
        "scene, objects");
    SceneDoc doc;
    doc.file = file;
    auto scene = j.find("scene");
    if (scene == j.end())
        throw SceneError(file, "", "scene", "missing: a scene file names its scene");
    if (!scene->is_string() || scene->get_ref<const std::string&>().empty())
        throw SceneError(file, "", "scene", "expected a scene name, got " + shown(*scene));
    doc.scene = scene->get<std::string>();
    Reader reader(file, templates);
    // The list may be left out, which gives a scene with no objects; only the name is required.
    if (auto objects = j.find("objects"); objects != j.end())
        doc.objects = reader.objects(*objects);
    return doc;
}

void read_prefab(PrefabDoc& out, const ojson& j, const std::filesystem::path& file,
                 const TemplateSource& templates) {
    check_top_keys(
        j, file, [](const std::string& k) { return k == "objects"; },
        "objects; a template file has no \"scene\"");
    // A missing list, an empty one and one of two or more are all refused, so front() below has an
    // element to take.
    auto objects = j.find("objects");
    if (objects == j.end() || !objects->is_array() || objects->size() != 1)
        throw SceneError(file, "", "objects", "a template has exactly one root object");
    Reader reader(file, templates);
    std::vector<ObjectDoc> roots = reader.objects(*objects);
    // Filled only once the whole file has been read, so a throw from the reader leaves out as it
    // was passed in.
    out.file = file;
    out.root = std::move(roots.front());
}

}  // namespace hp
