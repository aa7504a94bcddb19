/*
 * Looks up registered types and their operations, checks numbers against a field's bounds, and
 * delivers messages to behaviours by operation name. send_message finds each behaviour's type by
 * its exact class and picks the operation whose parameters fit best. The lookups rest on one
 * process-wide registry, so a behaviour whose class is not registered receives nothing.
 */
#include "platform/reflect/type_registry.hpp"

#include <cmath>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace hp {

namespace reflect_detail {
namespace {
// Whole values lose their ".0", so 1e9 reads 1000000000. The 1e15 limit keeps the cast within long
// long.
std::string number_text(double v) {
    json j = v;
    if (v == std::floor(v) && std::abs(v) < 1e15) j = static_cast<long long>(v);
    return j.dump();
}
}  // namespace

void check_bounds(const json& j, double lo, double hi) {
    if (j.is_number()) {
        const double v = j.get<double>();
        // Written as a negated test so that NaN, which fails both comparisons, is refused.
        if (!(v >= lo && v <= hi))
            throw FieldError("expected a number from " + number_text(lo) + " to " +
                             number_text(hi) + ", got " + j.dump());
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                check_bounds(j[i], lo, hi);
            } catch (const FieldError& e) {
                // Each level adds its own index: with bounds 0 to 10, [[1, 2], [3, 99]] reports
                // "element 1: element 1: expected ...".
                throw FieldError("element " + std::to_string(i) + ": " + e.what());
            }
        }
    }
}
}  // namespace reflect_detail

TypeRegistry& type_registry() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::type_of(const Component& c) const {
    return find(std::type_index(typeid(c)));
}

// A registered class is matched through the bases named at registration, an unregistered one by
// is_instance.
Component* TypeRegistry::component_of(const GameObject& o, const TypeInfo& type) const {
    for (auto& c : o.components()) {
        if (c->removed()) continue;
        const TypeInfo* t = type_of(*c);
        if (t ? t->is_a(type) : type.is_instance(*c)) return c.get();
    }
    return nullptr;
}

namespace {
// The best-fitting operation of that name for the arguments: exact kinds
// first, then ones that convert; the first registered wins a tie.
const OpInfo* fitting_op(const TypeInfo& type, std::string_view name, std::span<const Value> args) {
    const OpInfo* best = nullptr;
    ArgFit best_fit = ArgFit::None;
    for (const OpInfo& o : type.ops) {
        if (o.name != name || o.arity != args.size()) continue;
        ArgFit f = o.fit ? o.fit(args) : ArgFit::Converts;
        // None cannot beat the starting value, so an unfit operation is not chosen. Inherited
        // operations come first in the list and so win ties.
        if (f > best_fit) {
            best = &o;
            best_fit = f;
        }
    }
    return best;
}
}  // namespace

int send_message(GameObject& object, std::string_view operation, std::span<const Value> args) {
    if (object.destroyed() || !object.active_in_hierarchy()) return 0;
    const TypeRegistry& reg = type_registry();
    int called = 0;
    // Components a receiver adds are not told.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched by index each time, as a receiver may add components and move the list's
        // storage.
        Component* c = object.components()[i].get();
        if (!c->is_behaviour() || c->removed() || c->destroyed()) continue;
        const TypeInfo* t = reg.type_of(*c);
        if (!t) continue;
        const OpInfo* op = fitting_op(*t, operation, args);
        if (!op) continue;
        // Counted before the call, so a receiver that throws is included.
        ++called;
        try {
            op->invoke(*c, args);
        } catch (const std::exception& e) {
            object.engine().log().write("message " + std::string(operation) + " to " +
                                        object.path() + " (" + t->name + ") failed: " + e.what());
        }
    }
    return called;
}

}  // namespace hp
