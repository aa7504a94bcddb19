#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/reflect/codec.hpp"
#include "platform/reflect/value.hpp"

namespace hp {

// A registered field: read from scene JSON, written back as JSON, and parsed
// from a script's text.
struct FieldInfo {
    std::string name;
    std::string kind;  // for messages: "number", "vector", ...
    std::function<void(Component&, const json&, FieldContext&)> set;
    std::function<json(const Component&, FieldContext&)> get;
    std::function<json(std::string_view)> from_text;
    // The canonical JSON of a value as the field would hold it.
    std::function<json(const json&, FieldContext&)> normalize;
};

// How well a list of arguments suits an operation's parameters.
enum class ArgFit { None, Converts, Exact };

// A registered operation, callable from bound calls, scripts and messages.
struct OpInfo {
    std::string name;
    std::size_t arity = 0;
    std::function<void(Component&, std::span<const Value>)> invoke;
    // Whether the arguments can be converted to the parameters (null: any
    // list of `arity` arguments is taken, as for operations written as lambdas).
    std::function<ArgFit(std::span<const Value>)> fit;
};

struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    std::function<bool(const Component&)> is_instance;
    std::vector<FieldInfo> fields;  // inherited ones included
    std::vector<OpInfo> ops;        // inherited ones included

    const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    // The first operation of that name (overloads by arity: see op(n, arity)).
    const OpInfo* op(std::string_view n) const {
        for (auto& o : ops)
            if (o.name == n) return &o;
        return nullptr;
    }
    const OpInfo* op(std::string_view n, std::size_t arity) const {
        const OpInfo* any = nullptr;
        for (auto& o : ops)
            if (o.name == n) {
                if (o.arity == arity) return &o;
                if (!any) any = &o;
            }
        return any;
    }
    bool is_a(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
};

namespace reflect_detail {

// Throws FieldError unless every number in `j` (itself, or each element of a
// list or vector, at any depth) lies within [lo, hi]. Other values are left
// to the field's codec.
void check_bounds(const json& j, double lo, double hi);

template <class A>
using Bare = std::remove_cvref_t<A>;

// Converts a Value to an operation's parameter type.
template <class A>
Bare<A> arg_from(const Value& v, std::size_t index) {
    using T = Bare<A>;
    auto bad = [&](std::string_view expected) -> FieldError {
        return FieldError("argument " + std::to_string(index + 1) + ": expected " +
                          std::string(expected) + ", got " + describe(v));
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* d = std::get_if<double>(&v)) return *d != 0;
        throw bad("true or false");
    } else if constexpr (std::is_enum_v<T>) {
        if (auto* d = std::get_if<double>(&v)) return static_cast<T>(static_cast<long long>(*d));
        if (auto* s = std::get_if<std::string>(&v)) {
            auto m = enum_info<T>().value_of(*s);
            if (m) return static_cast<T>(*m);
        }
        throw bad("a member of " + enum_info<T>().name);
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (auto* d = std::get_if<double>(&v)) return static_cast<T>(*d);
        if (auto* b = std::get_if<bool>(&v)) return static_cast<T>(*b ? 1 : 0);
        if (auto* s = std::get_if<std::string>(&v)) {
            try {
                return static_cast<T>(std::stod(*s));
            } catch (...) {
            }
        }
        throw bad("a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        if (std::holds_alternative<double>(v) || std::holds_alternative<bool>(v))
            return describe(v);
        throw bad("a string");
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        // Views only of text the argument list itself holds.
        if (auto* s = std::get_if<std::string>(&v)) return std::string_view(*s);
        throw bad("a string");
    } else if constexpr (std::is_same_v<T, Vec3>) {
        if (auto* p = std::get_if<Vec3>(&v)) return *p;
        throw bad("a vector");
    } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
        if (auto* r = std::get_if<Ref<GameObject>>(&v)) return *r;
        if (std::holds_alternative<std::monostate>(v)) return {};
        throw bad("an object");
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, GameObject>) {
        if (auto* r = std::get_if<Ref<GameObject>>(&v)) return r->get();
        if (std::holds_alternative<std::monostate>(v)) return nullptr;
        throw bad("an object");
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        using C = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (auto* r = std::get_if<Ref<GameObject>>(&v))
            return *r ? (*r)->template get_component<C>() : nullptr;
        if (std::holds_alternative<std::monostate>(v)) return nullptr;
        throw bad("an object");
    } else {
        static_assert(sizeof(T) == 0, "unsupported operation parameter type");
    }
}

// How a Value suits a parameter of type A: whatever arg_from takes converts,
// and a value already of the parameter's own kind fits exactly.
template <class A>
ArgFit arg_fit(const Value& v) {
    using T = Bare<A>;
    try {
        (void)arg_from<A>(v, 0);
    } catch (const FieldError&) {
        return ArgFit::None;
    }
    bool exact = false;
    if constexpr (std::is_same_v<T, bool>)
        exact = std::holds_alternative<bool>(v);
    else if constexpr (std::is_enum_v<T>)
        exact = true;  // a number, or a member's name
    else if constexpr (std::is_arithmetic_v<T>)
        exact = std::holds_alternative<double>(v);
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
        exact = std::holds_alternative<std::string>(v);
    else if constexpr (std::is_same_v<T, Vec3>)
        exact = std::holds_alternative<Vec3>(v);
    else
        exact = std::holds_alternative<Ref<GameObject>>(v);  // objects and components
    return exact ? ArgFit::Exact : ArgFit::Converts;
}

template <class... A>
ArgFit args_fit(std::span<const Value> args) {
    if (args.size() != sizeof...(A)) return ArgFit::None;
    ArgFit worst = ArgFit::Exact;
    std::size_t i = 0;
    ((worst = std::min(worst, arg_fit<A>(args[i++]))), ...);
    return worst;
}

template <class T, class R, class... A, std::size_t... I>
void call_with(T& obj, R (T::*fn)(A...), std::span<const Value> args, std::index_sequence<I...>) {
    (obj.*fn)(arg_from<A>(I < args.size() ? args[I] : Value{}, I)...);
}

}  // namespace reflect_detail

class TypeRegistry;

// Collects the fields and operations of one type:
//   void ParkingManager::reflect(TypeBuilder<ParkingManager>& t) {
//       t.field("timeLimit", &ParkingManager::timeLimit).op("levelbasarili",
//       &ParkingManager::levelbasarili);
//   }
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M>
    TypeBuilder& field(std::string name, M T::*member) {
        FieldInfo f = text_forms<M>(std::move(name));
        f.set = [member](Component& c, const json& j, FieldContext& ctx) {
            M tmp = static_cast<T&>(c).*member;
            Codec<M>::from_json(tmp, j, ctx);
            static_cast<T&>(c).*member = std::move(tmp);
        };
        f.get = [member](const Component& c, FieldContext& ctx) {
            return Codec<M>::to_json(static_cast<const T&>(c).*member, ctx);
        };
        add_field(std::move(f));
        return *this;
    }

    // A field held in a member struct (`outer`.`inner`): registered under its
    // own name, as if it were the type's own member.
    template <class S, class M>
    TypeBuilder& field(std::string name, S T::*outer, M S::*inner) {
        FieldInfo f = text_forms<M>(std::move(name));
        f.set = [outer, inner](Component& c, const json& j, FieldContext& ctx) {
            M tmp = (static_cast<T&>(c).*outer).*inner;
            Codec<M>::from_json(tmp, j, ctx);
            (static_cast<T&>(c).*outer).*inner = std::move(tmp);
        };
        f.get = [outer, inner](const Component& c, FieldContext& ctx) {
            return Codec<M>::to_json((static_cast<const T&>(c).*outer).*inner, ctx);
        };
        add_field(std::move(f));
        return *this;
    }

    // Bounds the field added last: a value holding a number outside
    // [lo, hi] (in a list or vector, any element) is refused, so a scene with
    // one fails to load with its file, object and key, and a script's set fails.
    TypeBuilder& within(double lo, double hi) {
        FieldInfo& f = info_.fields[last_];
        f.set = [set = std::move(f.set), lo, hi](Component& c, const json& j, FieldContext& ctx) {
            reflect_detail::check_bounds(j, lo, hi);
            set(c, j, ctx);
        };
        f.normalize = [normalize = std::move(f.normalize), lo, hi](const json& j,
                                                                   FieldContext& ctx) {
            reflect_detail::check_bounds(j, lo, hi);
            return normalize(j, ctx);
        };
        return *this;
    }
    // A count, price or reward: from 0 to `hi`.
    TypeBuilder& not_negative(double hi = kMaxAmount) { return within(0, hi); }
    // The largest price, reward or count content may give: one billion.
    static constexpr double kMaxAmount = 1e9;

    // A field backed by accessors (computed state such as a world position).
    template <class M>
    TypeBuilder& property(std::string name, std::function<M(const T&)> getter,
                          std::function<void(T&, M)> setter) {
        FieldInfo f = text_forms<M>(std::move(name));
        f.set = [getter, setter](Component& c, const json& j, FieldContext& ctx) {
            if (!setter) throw FieldError("read-only field");
            M tmp = getter ? getter(static_cast<const T&>(c)) : M{};
            Codec<M>::from_json(tmp, j, ctx);
            setter(static_cast<T&>(c), std::move(tmp));
        };
        f.get = [getter](const Component& c, FieldContext& ctx) {
            return getter ? Codec<M>::to_json(getter(static_cast<const T&>(c)), ctx) : json();
        };
        add_field(std::move(f));
        return *this;
    }

    template <class R, class... A>
    TypeBuilder& op(std::string name, R (T::*fn)(A...)) {
        OpInfo o;
        o.name = std::move(name);
        o.arity = sizeof...(A);
        o.invoke = [fn](Component& c, std::span<const Value> args) {
            reflect_detail::call_with(static_cast<T&>(c), fn, args,
                                      std::index_sequence_for<A...>{});
        };
        o.fit = [](std::span<const Value> args) { return reflect_detail::args_fit<A...>(args); };
        info_.ops.push_back(std::move(o));
        return *this;
    }
    // An operation written as a lambda or free function taking the object first.
    TypeBuilder& op(std::string name, std::size_t arity,
                    std::function<void(T&, std::span<const Value>)> fn) {
        OpInfo o;
        o.name = std::move(name);
        o.arity = arity;
        o.invoke = [fn = std::move(fn)](Component& c, std::span<const Value> args) {
            fn(static_cast<T&>(c), args);
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }

    TypeInfo& info() { return info_; }

  private:
    // The parts of a field that depend on its type only: its kind, how a
    // script's text reads, and its canonical JSON.
    template <class M>
    static FieldInfo text_forms(std::string name) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = Codec<M>::kind;
        f.from_text = [](std::string_view t) { return Codec<M>::from_text(t); };
        f.normalize = [](const json& j, FieldContext& ctx) {
            M tmp{};
            Codec<M>::from_json(tmp, j, ctx);
            return Codec<M>::to_json(tmp, ctx);
        };
        return f;
    }
    void add_field(FieldInfo f) {
        for (std::size_t i = 0; i < info_.fields.size(); ++i)
            if (info_.fields[i].name == f.name) {
                info_.fields[i] = std::move(f);  // a derived class redeclares it
                last_ = i;
                return;
            }
        last_ = info_.fields.size();
        info_.fields.push_back(std::move(f));
    }
    TypeInfo& info_;
    std::size_t last_ = 0;  // the field added last, for within()
};

// Every component type that scenes, scripts and bound calls can name.
class TypeRegistry {
  public:
    // Registers T under `name`, deriving from the already registered Base.
    // T::reflect(TypeBuilder<T>&) adds its fields and operations, when T has one.
    template <class T, class Base = void>
    TypeInfo& add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
            const TypeInfo* b = find(typeid(Base));
            if (!b) throw std::logic_error("base of " + name + " is not registered");
            info->base = b;
            info->fields = b->fields;
            info->ops = b->ops;
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->create = [] { return std::unique_ptr<Component>(make_component<T>()); };
        info->is_instance = [](const Component& c) {
            if constexpr (std::is_same_v<T, Component>)
                return true;
            else
                return dynamic_cast<const T*>(&c) != nullptr;
        };
        TypeBuilder<T> builder(*info);
        if constexpr (requires(TypeBuilder<T> & b) { T::reflect(b); }) T::reflect(builder);
        TypeInfo& ref = *info;
        by_type_[typeid(T)] = &ref;
        by_name_[name] = &ref;
        types_.push_back(std::move(info));
        return ref;
    }
    // Adds fields to an already registered type (engine types are described
    // from outside their classes).
    template <class T>
    TypeBuilder<T> extend() {
        TypeInfo* t = const_cast<TypeInfo*>(find(typeid(T)));
        if (!t) throw std::logic_error("type not registered");
        return TypeBuilder<T>(*t);
    }

    const TypeInfo* find(std::string_view name) const {
        auto it = by_name_.find(std::string(name));
        return it == by_name_.end() ? nullptr : it->second;
    }
    const TypeInfo* find(std::type_index t) const {
        auto it = by_type_.find(t);
        return it == by_type_.end() ? nullptr : it->second;
    }
    // The most derived registered type of a component.
    const TypeInfo* type_of(const Component& c) const;
    // The first component on the object that is a `type` (subclasses match).
    Component* component_of(const GameObject& o, const TypeInfo& type) const;
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

  private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, const TypeInfo*> by_type_;
    std::map<std::string, const TypeInfo*> by_name_;
};

// The registry this process uses; set up once by the content layer
// (register_all_types) before any scene loads.
TypeRegistry& type_registry();

// Calls the operation of that name whose parameters fit the arguments on
// every behaviour of an active object (disabled behaviours included). An
// inactive object, no receiver or no fitting parameter list does nothing; an
// operation that throws is logged. It never throws. Returns how many were called.
int send_message(GameObject& object, std::string_view operation, std::span<const Value> args = {});
inline int send_message(GameObject& object, std::string_view operation, const Value& arg) {
    return send_message(object, operation, std::span<const Value>(&arg, 1));
}

}  // namespace hp
