/*
 * Turns a scene's list of bound calls into callable entries. parse() resolves the target, type and
 * operation of each entry and throws a FieldError at the first bad one, so load_calls() replaces
 * the caller's list only when the whole list is good. Each closure shares ownership of its parsed
 * entry, and run() looks up the component and the matching operation at the moment of the call.
 */
#include <sstream>

#include "platform/reflect/codec.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

namespace {

// One checked entry. The target is held as a Ref so that run() can tell when the object has been
// destroyed; the TypeInfo is not owned and must outlive the call list.
struct Parsed {
    Ref<GameObject> target;
    const TypeInfo* type = nullptr;
    std::string op_name;
    std::vector<Value> args;
    std::string description;
};

// Integers become doubles too. An array is accepted only as a vector of three numbers, and an
// object only as a reference.
Value value_from_json(const json& j, FieldContext& ctx) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_null()) return std::monostate{};
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
        return Vec3{j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    if (j.is_object() && j.contains("ref")) {
        Ref<GameObject> r;
        Codec<Ref<GameObject>>::from_json(r, j, ctx);
        return r;
    }
    throw FieldError("unsupported argument " + j.dump());
}

std::vector<Parsed> parse(const json& j, FieldContext& ctx) {
    if (!j.is_array()) throw FieldError("expected a list of bound calls, got " + j.dump());
    std::vector<Parsed> out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const json& e = j[i];
        std::string where = "[" + std::to_string(i) + "]";
        if (!e.is_object()) throw FieldError(where + ": expected {\"target\", \"call\", \"args\"}");
        // Unknown keys are refused so that a misspelt "arg" is reported instead of leaving the
        // call without arguments.
        for (auto& [k, v] : e.items())
            if (k != "target" && k != "call" && k != "args")
                throw FieldError(where + ": unknown key \"" + k + "\"");
        if (!e.contains("target") || !e["target"].is_string())
            throw FieldError(where + ".target: expected an object path");
        if (!e.contains("call") || !e["call"].is_string())
            throw FieldError(where + ".call: expected \"Type.Operation\"");
        Parsed p;
        std::string target = e["target"].get<std::string>();
        GameObject* o = ctx.resolve(target);
        if (!o) throw FieldError(where + ".target: unresolved reference \"" + target + "\"");
        p.target = o;
        std::string call = e["call"].get<std::string>();
        // Splitting at the last dot leaves any earlier dots in the type name: "a.B.Go" is
        // operation "Go" of type "a.B".
        auto dot = call.rfind('.');
        if (dot == std::string::npos)
            throw FieldError(where + ".call: expected \"Type.Operation\", got \"" + call + "\"");
        std::string type_name = call.substr(0, dot);
        p.op_name = call.substr(dot + 1);
        p.type = type_registry().find(type_name);
        if (!p.type) throw FieldError(where + ".call: unknown type \"" + type_name + "\"");
        if (e.contains("args")) {
            if (!e["args"].is_array()) throw FieldError(where + ".args: expected a list");
            for (auto& a : e["args"]) p.args.push_back(value_from_json(a, ctx));
        }
        // Only the name is checked here. The argument count is matched in run(), because a slider
        // call without fixed arguments gets its one argument then.
        if (!p.type->op(p.op_name))
            throw FieldError(where + ".call: " + type_name + " has no operation \"" + p.op_name +
                             "\"");
        std::ostringstream d;
        d << target << ": " << call << "(";
        for (std::size_t k = 0; k < p.args.size(); ++k) d << (k ? ", " : "") << describe(p.args[k]);
        d << ")";
        p.description = d.str();
        out.push_back(std::move(p));
    }
    return out;
}

// Runs one bound call: the operation on the first component of that type on
// the target. A target destroyed since the scene loaded is skipped.
void run(const Parsed& p, std::span<const Value> args) {
    GameObject* o = p.target.get();
    if (!o) return;
    Component* c = type_registry().component_of(*o, *p.type);
    // Loading does not check that the target has the component, so its absence shows up here and
    // is logged.
    if (!c) {
        o->engine().log().write("bound call skipped, no " + p.type->name + " on " + o->path());
        return;
    }
    // The operation is chosen by name and argument count; when no version takes this many
    // arguments the call does nothing.
    const OpInfo* op = p.type->op(p.op_name, args.size());
    if (!op) return;
    op->invoke(*c, args);
}

}  // namespace

void load_calls(CallList<>& out, const json& j, FieldContext& ctx) {
    CallList<> list;
    for (auto& p : parse(j, ctx)) {
        // The closure shares the entry, so the arguments that run() views stay alive as long as
        // the call can be made.
        auto shared = std::make_shared<Parsed>(std::move(p));
        list.add(shared->description, [shared] { run(*shared, shared->args); });
    }
    out = std::move(list);
}

void load_calls(CallList<float>& out, const json& j, FieldContext& ctx) {
    CallList<float> list;
    for (auto& p : parse(j, ctx)) {
        auto shared = std::make_shared<Parsed>(std::move(p));
        // With no fixed arguments the call receives the slider's value.
        list.add(shared->description, [shared](float v) {
            // A slider at 0.5 calls the operation with 0.5, but an entry with "args": [3] passes 3
            // whatever the slider says. The span over `dyn` is valid only until run() returns.
            if (shared->args.empty()) {
                Value dyn = static_cast<double>(v);
                run(*shared, std::span<const Value>(&dyn, 1));
            } else {
                run(*shared, shared->args);
            }
        });
    }
    out = std::move(list);
}

// Writes the readable descriptions as plain strings, not the object form that load_calls() reads.
json calls_to_json(const std::vector<std::string>& descriptions) {
    json arr = json::array();
    for (auto& d : descriptions) arr.push_back(d);
    return arr;
}

}  // namespace hp
