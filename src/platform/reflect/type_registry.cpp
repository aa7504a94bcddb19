#include "platform/reflect/type_registry.hpp"

#include "platform/engine/behaviour.hpp"
#include "platform/engine/game_object.hpp"

namespace hp {

TypeRegistry& type_registry() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::type_of(const Component& c) const {
    return find(std::type_index(typeid(c)));
}

Component* TypeRegistry::component_of(const GameObject& o, const TypeInfo& type) const {
    for (auto& c : o.components()) {
        if (c->removed()) continue;
        const TypeInfo* t = type_of(*c);
        if (t ? t->is_a(type) : type.is_instance(*c)) return c.get();
    }
    return nullptr;
}

int send_message(GameObject& object, std::string_view operation, std::span<const Value> args) {
    if (object.destroyed()) return 0;
    const TypeRegistry& reg = type_registry();
    int called = 0;
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (!c->is_behaviour() || c->removed() || c->destroyed()) continue;
        const TypeInfo* t = reg.type_of(*c);
        if (!t) continue;
        const OpInfo* op = t->op(operation, args.size());
        if (!op) continue;
        op->invoke(*c, args);
        ++called;
    }
    return called;
}

}  // namespace hp
