#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "platform/engine/game_object.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

// An argument of a bound operation or a message: what a scene, a script or
// send_message can pass.
using Value = std::variant<std::monostate, bool, double, std::string, Vec3, Ref<GameObject>>;

std::string describe(const Value& v);

// A field or argument that cannot take the value it was given. Loaders add
// the file, object path and key.
class FieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace hp
