#include "platform/reflect/scene_doc.hpp"

#include "platform/engine/transform.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {

// The entries an object is built from, outermost first: the entry, the root
// of its template, that root's template root, ... ending at a plain entry.
std::vector<const ObjectDoc*> chain(const ObjectDoc& entry) {
    std::vector<const ObjectDoc*> out{&entry};
    while (out.back()->prefab) out.push_back(&out.back()->prefab->root);
    return out;
}

const ObjectDoc* find_child(const ObjectDoc& entry, std::string_view name) {
    auto links = chain(entry);
    // A copy creates the innermost template's children first, then the
    // children each including entry adds.
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        for (const ObjectDoc& child : (*it)->children)
            if (effective_name(child) == name) return &child;
    return nullptr;
}

}  // namespace

const std::string& effective_name(const ObjectDoc& entry) {
    static const std::string unnamed;
    for (const ObjectDoc* e : chain(entry))
        if (e->name) return *e->name;
    return unnamed;
}

bool has_component(const ObjectDoc& entry, const TypeInfo& type) {
    const TypeInfo* transform = type_registry().find(typeid(Transform));
    if (transform && transform->is_a(type)) return true;
    for (const ComponentDoc& c : chain(entry).back()->components)
        if (c.type->is_a(type)) return true;
    return false;
}

const ObjectDoc* find_entry(const ObjectDoc& root, std::string_view path) {
    const ObjectDoc* cur = &root;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        cur = find_child(*cur, part);
        if (!cur) return nullptr;
    }
    return cur;
}

}  // namespace hp
