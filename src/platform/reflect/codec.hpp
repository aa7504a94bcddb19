/*
 * Converts component fields between C++ values, JSON and script text. Each codec offers the same
 * three steps: from_json checks the shape and fills the value, to_json writes it back, and
 * from_text turns text into the JSON that from_json then reads, so both sources meet the same
 * checks there. Bad input is reported by throwing FieldError, and the list codec adds the
 * element's index as an error passes through it. The primary template has no definition, so a
 * field type without a codec does not compile. Object, component and prefab references are looked
 * up through the FieldContext while the JSON is being read.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/calls.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/reflect/enum_info.hpp"
#include "platform/reflect/field_context.hpp"
#include "platform/reflect/prefab.hpp"
#include "platform/reflect/value.hpp"

namespace hp {

using json = nlohmann::json;

// Field codecs: how a field type is read from scene JSON, written back as
// JSON (for scripts and tools), and read from a script's text. Specialise
// Codec<T> for a new field type next to the type.
template <class T, class = void>
struct Codec;

namespace codec_detail {
// Never returns, so callers may index into the JSON straight after a shape test without an else
// branch. The refused value is dumped into the message: a Vec3 given 5 reports "expected [x, y,
// z], got 5".
[[noreturn]] inline void fail(std::string_view expected, const json& got) {
    throw FieldError("expected " + std::string(expected) + ", got " + got.dump());
}
// strtod needs a terminated string, which a string_view does not promise, hence the copy. Leading
// spaces are skipped by strtod, so the parts of "1, 2, 3" pass, but a part with a trailing space,
// such as "1 ", does not.
inline json number_from_text(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // The whole text must be consumed: "1.5x" stops at the x and is refused. The finite test is
    // needed because strtod also accepts "inf" and "nan", which JSON has no way to write.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(d))
        throw FieldError("expected a number, got \"" + s + "\"");
    return d;
}
// Keeps empty parts, so the caller's count notices stray separators: "1,,2" gives three parts,
// "1," gives two and empty text gives one. The parts are views into the given text and must not
// outlive it.
inline std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        auto pos = text.find(sep, start);
        out.push_back(text.substr(start, pos == std::string_view::npos ? pos : pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return out;
}
inline json floats_from_text(std::string_view text, std::size_t n, std::string_view what) {
    // Bracketed text is parsed as JSON and its length is left to from_json. Parsing is told not to
    // throw, so malformed text comes back as a discarded value, which is not an array and is
    // therefore refused by the vector, colour and rectangle codecs.
    if (!text.empty() && text.front() == '[') return json::parse(text, nullptr, false);
    auto parts = split(text, ',');
    if (parts.size() != n)
        throw FieldError("expected " + std::string(what) + " as " + std::to_string(n) +
                         " comma-separated numbers, got \"" + std::string(text) + "\"");
    json arr = json::array();
    for (auto p : parts) arr.push_back(number_from_text(p));
    return arr;
}
inline float to_float(const json& j, std::string_view what) {
    if (!j.is_number()) fail(what, j);
    const double d = j.get<double>();
    // Tested as a double before the cast, because converting a value outside float's range is
    // undefined. 1e39 is an ordinary double but lies above float's limit of about 3.4e38, so it is
    // refused.
    if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        fail(what, j);
    return static_cast<float>(d);
}
}  // namespace codec_detail

// Takes JSON booleans as well as the integers 0 and 1; a 1.0 is refused, because it is stored as a
// floating-point number. Script text is matched exactly, so "True" is an error.
template <>
struct Codec<bool> {
    static constexpr const char* kind = "bool";
    static void from_json(bool& out, const json& j, FieldContext&) {
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1))
            out = j.get<int>() == 1;
        else
            codec_detail::fail("true or false", j);
    }
    static json to_json(const bool& v, FieldContext&) { return v; }
    static json from_text(std::string_view t) {
        if (t == "true" || t == "1") return true;
        if (t == "false" || t == "0") return false;
        throw FieldError("expected true or false, got \"" + std::string(t) + "\"");
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kind = std::is_integral_v<T> ? "integer" : "number";
    static void from_json(T& out, const json& j, FieldContext&) {
        if (!j.is_number())
            codec_detail::fail(std::is_integral_v<T> ? "an integer" : "a number", j);
        if constexpr (std::is_integral_v<T>) {
            // Whether the number is whole is judged by value, not by its JSON type, because
            // number_from_text delivers doubles: the text "3" arrives as 3.0 and passes, while 2.5
            // differs from its floor and is refused.
            double d = j.get<double>();
            if (d != std::floor(d)) codec_detail::fail("an integer", j);
            if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d > static_cast<double>(std::numeric_limits<T>::max()))
                codec_detail::fail("an integer in range", j);
            out = static_cast<T>(d);
        } else {
            // A number beyond the type's range would become infinite.
            double d = j.get<double>();
            // The second test matters for float; a finite double can never exceed double's own
            // maximum.
            if (!std::isfinite(d) ||
                std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                codec_detail::fail("a number in range", j);
            out = static_cast<T>(d);
        }
    }
    static json to_json(const T& v, FieldContext&) { return v; }
    static json from_text(std::string_view t) { return codec_detail::number_from_text(t); }
};

template <>
struct Codec<std::string> {
    static constexpr const char* kind = "string";
    static void from_json(std::string& out, const json& j, FieldContext&) {
        if (!j.is_string()) codec_detail::fail("a string", j);
        out = j.get<std::string>();
    }
    static json to_json(const std::string& v, FieldContext&) { return v; }
    // Takes the text as it stands, quotes included. "null" is an ordinary four-letter string here,
    // unlike in the reference codecs.
    static json from_text(std::string_view t) { return std::string(t); }
};

template <>
struct Codec<Vec3> {
    static constexpr const char* kind = "vector";
    static void from_json(Vec3& out, const json& j, FieldContext&) {
        // The size has to be checked before indexing: reading past the end of a const JSON array
        // is undefined, not an error that could be caught.
        if (!j.is_array() || j.size() != 3) codec_detail::fail("[x, y, z]", j);
        out = {codec_detail::to_float(j[0], "[x, y, z]"), codec_detail::to_float(j[1], "[x, y, z]"),
               codec_detail::to_float(j[2], "[x, y, z]")};
    }
    static json to_json(const Vec3& v, FieldContext&) { return json::array({v.x, v.y, v.z}); }
    static json from_text(std::string_view t) {
        return codec_detail::floats_from_text(t, 3, "a vector");
    }
};

template <>
struct Codec<Vec2> {
    static constexpr const char* kind = "vector2";
    static void from_json(Vec2& out, const json& j, FieldContext&) {
        if (!j.is_array() || j.size() != 2) codec_detail::fail("[x, y]", j);
        out = {codec_detail::to_float(j[0], "[x, y]"), codec_detail::to_float(j[1], "[x, y]")};
    }
    static json to_json(const Vec2& v, FieldContext&) { return json::array({v.x, v.y}); }
    static json from_text(std::string_view t) {
        return codec_detail::floats_from_text(t, 2, "a 2-vector");
    }
};

template <>
struct Codec<Color> {
    static constexpr const char* kind = "colour";
    static void from_json(Color& out, const json& j, FieldContext&) {
        // Alpha is optional: [1, 0, 0] is read as opaque red with alpha 1, while to_json writes
        // four numbers.
        if (!j.is_array() || (j.size() != 4 && j.size() != 3))
            codec_detail::fail("[r, g, b, a]", j);
        out = {codec_detail::to_float(j[0], "[r, g, b, a]"),
               codec_detail::to_float(j[1], "[r, g, b, a]"),
               codec_detail::to_float(j[2], "[r, g, b, a]"),
               j.size() == 4 ? codec_detail::to_float(j[3], "[r, g, b, a]") : 1.0f};
    }
    static json to_json(const Color& v, FieldContext&) { return json::array({v.r, v.g, v.b, v.a}); }
    static json from_text(std::string_view t) {
        // Counts the parts first so that both lengths work: "1,0,0" asks for three numbers. Other
        // counts ask for four, so "1,0" is reported as lacking four numbers.
        auto n = codec_detail::split(t, ',').size();
        return codec_detail::floats_from_text(t, n == 3 ? 3 : 4, "a colour");
    }
};

// Reads an enumeration by member name or by number, using the table that enum_info<E>() supplies.
// An enumeration used as a field needs a specialisation of that function which is visible before
// the codec is first used.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kind = "enumeration";
    static void from_json(E& out, const json& j, FieldContext&) {
        const EnumInfo& info = enum_info<E>();
        if (j.is_string()) {
            auto v = info.value_of(j.get<std::string>());
            if (!v)
                throw FieldError("no member \"" + j.get<std::string>() + "\" in " + info.name +
                                 " (" + info.member_list() + ")");
            out = static_cast<E>(*v);
        } else if (j.is_number_integer()) {
            auto v = j.get<long long>();
            // The number must belong to a listed member, so the cast below cannot bring in a value
            // the table does not name.
            if (!info.name_of(v))
                throw FieldError("no member " + std::to_string(v) + " in " + info.name + " (" +
                                 info.member_list() + ")");
            out = static_cast<E>(v);
        } else {
            codec_detail::fail("a member of " + info.name, j);
        }
    }
    static json to_json(const E& v, FieldContext&) {
        auto name = enum_info<E>().name_of(static_cast<long long>(v));
        // A value without a name, which C++ code can still store, is written as its number.
        if (name) return *name;
        return static_cast<long long>(v);
    }
    static json from_text(std::string_view t) {
        // The cast to unsigned char is required, since isdigit is undefined for negative char
        // values. Numbers become integers here, not doubles, because from_json tests for an
        // integer type.
        if (!t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-')) {
            long long v = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            // Only text that is a number to its end counts as one: "2" gives 2, but "2D" stops at
            // the D and goes on as a name for from_json to look up.
            if (r.ec == std::errc{} && r.ptr == t.data() + t.size()) return v;
        }
        return std::string(t);
    }
};

namespace codec_detail {
// Drops one leading @, so "@Door" and "Door" both give {"ref": "Door"}. An object that is itself
// called null can still be named as "@null", because the test for null comes before the @ is
// removed.
inline json ref_from_text(std::string_view t) {
    if (t == "null" || t.empty()) return nullptr;
    if (t.front() == '@') t.remove_prefix(1);
    return json{{"ref", std::string(t)}};
}
// Returns null for JSON null alone; a path that finds nothing throws. Callers can therefore take a
// null result as a request to clear the field. The lookup happens at once, so the target must be
// resolvable when the field is read.
inline GameObject* resolve_ref(const json& j, FieldContext& ctx) {
    if (j.is_null()) return nullptr;
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
        fail("{\"ref\": \"path\"} or null", j);
    std::string path = j["ref"].get<std::string>();
    GameObject* o = ctx.resolve(path);
    if (!o) throw FieldError("unresolved reference \"" + path + "\"");
    return o;
}
}  // namespace codec_detail

template <>
struct Codec<Ref<GameObject>> {
    static constexpr const char* kind = "object reference";
    static void from_json(Ref<GameObject>& out, const json& j, FieldContext& ctx) {
        out = codec_detail::resolve_ref(j, ctx);
    }
    static json to_json(const Ref<GameObject>& v, FieldContext& ctx) {
        if (!v) return nullptr;
        return json{{"ref", ctx.path_of(*v)}};
    }
    static json from_text(std::string_view t) { return codec_detail::ref_from_text(t); }
};

template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr const char* kind = "component reference";
    static void from_json(Ref<T>& out, const json& j, FieldContext& ctx) {
        GameObject* o = codec_detail::resolve_ref(j, ctx);
        if (!o) {
            out = nullptr;
            return;
        }
        // The component is fetched now, so it must already be attached to its object when this
        // field is read. Reading j["ref"] for the message is fine, as resolve_ref has checked its
        // shape.
        T* c = o->get_component<T>();
        if (!c)
            throw FieldError("\"" + j["ref"].get<std::string>() +
                             "\" has no component of the field's type");
        out = c;
    }
    static json to_json(const Ref<T>& v, FieldContext& ctx) {
        if (!v) return nullptr;
        return json{{"ref", ctx.path_of(v->game_object())}};
    }
    static json from_text(std::string_view t) { return codec_detail::ref_from_text(t); }
};

template <>
struct Codec<PrefabRef> {
    static constexpr const char* kind = "template";
    static void from_json(PrefabRef& out, const json& j, FieldContext& ctx) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!j.is_object() || !j.contains("prefab") || !j["prefab"].is_string())
            codec_detail::fail("{\"prefab\": \"name\"}", j);
        // The name is kept beside the looked-up document because to_json writes the reference back
        // by name.
        out.name = j["prefab"].get<std::string>();
        out.doc = ctx.prefab(out.name);
    }
    static json to_json(const PrefabRef& v, FieldContext&) {
        if (!v) return nullptr;
        return json{{"prefab", v.name}};
    }
    static json from_text(std::string_view t) {
        if (t == "null") return nullptr;
        return json{{"prefab", std::string(t)}};
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr const char* kind = "list";
    static void from_json(std::vector<T>& out, const json& j, FieldContext& ctx) {
        if (!j.is_array()) codec_detail::fail("a list", j);
        // Elements are read into a temporary list, so a bad element leaves the caller's list
        // untouched. T must be default constructible.
        std::vector<T> tmp(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                // vector<bool> packs its elements and hands out proxies, which cannot bind to the
                // bool& that from_json takes, so each one goes through a local.
                if constexpr (std::is_same_v<T, bool>) {
                    bool b = false;
                    Codec<bool>::from_json(b, j[i], ctx);
                    tmp[i] = b;
                } else {
                    Codec<T>::from_json(tmp[i], j[i], ctx);
                }
            } catch (const FieldError& e) {
                // Nested lists build up a path from the inside out: a bad first entry of the third
                // inner list reads "[2]: [0]: ...".
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        out = std::move(tmp);
    }
    static json to_json(const std::vector<T>& v, FieldContext& ctx) {
        json arr = json::array();
        for (const auto& e : v) {
            if constexpr (std::is_same_v<T, bool>)
                arr.push_back(static_cast<bool>(e));
            else
                arr.push_back(Codec<T>::to_json(e, ctx));
        }
        return arr;
    }
    // Needs real JSON, as elements may contain commas themselves: "[1, 2]" is accepted, while "1,
    // 2" and a lone "1" are refused.
    static json from_text(std::string_view t) {
        json j = json::parse(t, nullptr, false);
        if (j.is_discarded() || !j.is_array())
            throw FieldError("expected a JSON list, got \"" + std::string(t) + "\"");
        return j;
    }
};

// Bound calls: [{ "target": "path", "call": "Type.Operation", "args": [...] }].
// Implemented with the type registry (bound_calls.cpp).
void load_calls(CallList<>& out, const json& j, FieldContext& ctx);
// The codec below picks an overload by the list's argument types, so a CallList with other
// arguments needs its own load_calls.
void load_calls(CallList<float>& out, const json& j, FieldContext& ctx);
json calls_to_json(const std::vector<std::string>& descriptions);

template <class... A>
struct Codec<CallList<A...>> {
    static constexpr const char* kind = "bound calls";
    static void from_json(CallList<A...>& out, const json& j, FieldContext& ctx) {
        load_calls(out, j, ctx);
    }
    // Writes the calls from their stored descriptions, because the bound callables themselves
    // cannot be turned back into JSON.
    static json to_json(const CallList<A...>& v, FieldContext&) {
        std::vector<std::string> d;
        for (auto& c : v.calls) d.push_back(c.description);
        return calls_to_json(d);
    }
    static json from_text(std::string_view t) {
        json j = json::parse(t, nullptr, false);
        if (j.is_discarded()) throw FieldError("expected a JSON list of bound calls");
        return j;
    }
};

}  // namespace hp
