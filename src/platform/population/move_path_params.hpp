#pragma once

#include <string_view>

#include "platform/reflect/codec.hpp"

namespace hp {

// A request for one more pedestrian at a spawn point. It carries nothing: the
// spawn point knows its walk path and lane.
struct MovePathParams {
    bool operator==(const MovePathParams&) const = default;
};

// Written and read as an empty JSON object.
template <>
struct Codec<MovePathParams> {
    static constexpr const char* kind = "request";
    static void from_json(MovePathParams&, const json& j, FieldContext&) {
        if (!j.is_object() || !j.empty()) codec_detail::fail("{}", j);
    }
    static json to_json(const MovePathParams&, FieldContext&) { return json::object(); }
    static json from_text(std::string_view t) {
        json j = json::parse(t, nullptr, false);
        if (j.is_discarded()) throw FieldError("expected {}, got \"" + std::string(t) + "\"");
        return j;
    }
};

}  // namespace hp
