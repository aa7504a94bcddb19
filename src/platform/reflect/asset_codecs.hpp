#pragma once

// Field codecs for the engine components' own field types: asset handles
// ({ "asset": "name" }, clips also with "length") and screen rectangles.

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/assets.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/reflect/codec.hpp"

namespace hp {

template <class T>
inline constexpr bool kIsAsset =
    std::is_same_v<T, AudioClip> || std::is_same_v<T, AnimationClip> ||
    std::is_same_v<T, Texture> || std::is_same_v<T, Sprite> || std::is_same_v<T, Material>;

// The longest clip a reference may state: ten minutes. The front end makes
// sound for a clip's whole length, so a length is bounded where it is read.
inline constexpr double kLongestClipSeconds = 600;

// Assets with a play length that a reference may state.
template <class T>
inline constexpr bool kHasLength = std::is_same_v<T, AudioClip> || std::is_same_v<T, AnimationClip>;

// The keys a material reference may add to describe its look.
inline constexpr const char* kMaterialLookKeys[] = {"color", "emission", "texture", "tiling",
                                                    "offset"};

inline bool is_material_look_key(std::string_view key) {
    for (const char* k : kMaterialLookKeys)
        if (key == k) return true;
    return false;
}

// Sets the look a material reference states: "color" (main colour),
// "emission" (the "_EmissionColor" that glows while "_EMISSION" is on),
// "texture" (main texture by name), "tiling" and "offset" (its scale and
// offset). Keys not given leave the material as it is.
inline void apply_material_look(Material& m, const json& j, FieldContext& ctx) {
    auto part = [&](const char* key, auto& out) {
        if (!j.contains(key)) return;
        try {
            Codec<std::decay_t<decltype(out)>>::from_json(out, j[key], ctx);
        } catch (const FieldError& e) {
            throw FieldError(std::string("\"") + key + "\" of material \"" + m.name +
                             "\": " + e.what());
        }
    };
    part("color", m.color);
    if (j.contains("emission")) {
        Color glow{};
        part("emission", glow);
        m.set_color("_EmissionColor", glow);
    }
    if (j.contains("texture")) {
        const json& t = j["texture"];
        if (t.is_null())
            m.mainTexture = nullptr;
        else if (t.is_string() && !t.get<std::string>().empty())
            m.mainTexture = ctx.engine().service<Assets>().get<Texture>(t.get<std::string>());
        else
            throw FieldError("\"texture\" of material \"" + m.name +
                             "\": expected a texture name, got " + t.dump());
    }
    part("tiling", m.mainTextureScale);
    part("offset", m.mainTextureOffset);
}

// { "asset": "name" } names the engine's asset of that name, created on first
// use; null names none. A clip reference may add "length" (seconds, 0 to
// kLongestClipSeconds), which sets the clip's length. A material reference may add its
// look (see apply_material_look); the material is shared, so the look holds
// wherever the material is named.
template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<kIsAsset<T>>> {
    static constexpr const char* kind = "asset";

    static void from_json(std::shared_ptr<T>& out, const json& j, FieldContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        const char* shape = kHasLength<T> ? "{\"asset\": \"name\", \"length\": seconds}"
                            : std::is_same_v<T, Material>
                                ? "{\"asset\": \"name\", \"color\", \"emission\", \"texture\", "
                                  "\"tiling\", \"offset\"}"
                                : "{\"asset\": \"name\"}";
        if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string())
            codec_detail::fail(shape, j);
        for (auto& [key, value] : j.items())
            if (key != "asset" && !(kHasLength<T> && key == "length") &&
                !(std::is_same_v<T, Material> && is_material_look_key(key)))
                throw FieldError("unknown key \"" + key + "\" in an asset reference, expected " +
                                 shape);
        std::string name = j["asset"].get<std::string>();
        if (name.empty()) throw FieldError("an asset reference needs a name, got " + j.dump());
        std::optional<double> length;
        if constexpr (kHasLength<T>) {
            if (j.contains("length")) {
                const json& len = j["length"];
                if (!len.is_number() || !(len.get<double>() >= 0) ||
                    !(len.get<double>() <= kLongestClipSeconds))
                    throw FieldError("\"length\" of clip \"" + name +
                                     "\": expected seconds from 0 to " +
                                     std::to_string(static_cast<int>(kLongestClipSeconds)) +
                                     ", got " + len.dump());
                length = len.get<double>();
            }
        }
        std::shared_ptr<T> asset = ctx.engine().service<Assets>().template get<T>(name);
        if constexpr (kHasLength<T>)
            if (length) asset->length = *length;
        if constexpr (std::is_same_v<T, Material>) apply_material_look(*asset, j, ctx);
        out = std::move(asset);
    }

    static json to_json(const std::shared_ptr<T>& v, FieldContext&) {
        if (!v) return nullptr;
        json j{{"asset", v->name}};
        if constexpr (kHasLength<T>) j["length"] = v->length;
        return j;
    }

    // A bare name, null, or the JSON form.
    static json from_text(std::string_view t) {
        if (t.empty() || t == "null") return nullptr;
        if (t.front() == '{') {
            json j = json::parse(t, nullptr, false);
            if (j.is_discarded())
                throw FieldError("expected an asset name or {\"asset\": \"name\"}, got \"" +
                                 std::string(t) + "\"");
            return j;
        }
        return json{{"asset", std::string(t)}};
    }
};

// [x, y, width, height] in screen pixels.
template <>
struct Codec<Rect> {
    static constexpr const char* kind = "rectangle";
    static void from_json(Rect& out, const json& j, FieldContext&) {
        constexpr const char* shape = "[x, y, width, height]";
        if (!j.is_array() || j.size() != 4) codec_detail::fail(shape, j);
        out = {codec_detail::to_float(j[0], shape), codec_detail::to_float(j[1], shape),
               codec_detail::to_float(j[2], shape), codec_detail::to_float(j[3], shape)};
    }
    static json to_json(const Rect& v, FieldContext&) {
        return json::array({v.x, v.y, v.width, v.height});
    }
    static json from_text(std::string_view t) {
        return codec_detail::floats_from_text(t, 4, "a rectangle");
    }
};

}  // namespace hp
