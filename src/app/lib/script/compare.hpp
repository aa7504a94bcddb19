#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace hp::script {

// Equal as field values: numbers within `tolerance`, lists element by element.
bool same_json(const nlohmann::json& a, const nlohmann::json& b, double tolerance);
// A value as a person reads it: strings bare, vectors "1, 2, 3".
std::string show(const nlohmann::json& j);

}  // namespace hp::script
