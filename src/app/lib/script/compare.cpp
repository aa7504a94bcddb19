/*
 * Compares two JSON values with slack for numbers and turns a value into short text. Both
 * functions call themselves on nested values, so one tolerance applies at every depth.
 */
#include "app/lib/script/compare.hpp"

#include <cmath>
#include <sstream>

namespace hp::script {

bool same_json(const nlohmann::json& a, const nlohmann::json& b, double tolerance) {
    if (a.is_number() && b.is_number())
        return std::fabs(a.get<double>() - b.get<double>()) <= tolerance;
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_json(a[i], b[i], tolerance)) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        // Equal sizes plus each key of a being present in b means the key sets match. The contains
        // test must come first, because operator[] on a const object is undefined for a missing
        // key.
        for (auto& [k, v] : a.items())
            if (!b.contains(k) || !same_json(v, b[k], tolerance)) return false;
        return true;
    }
    return a == b;
}

std::string show(const nlohmann::json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number_float()) {
        // The stream keeps six significant digits, so 0.30000000000000004 shows as 0.3.
        std::ostringstream s;
        s << j.get<double>();
        return s.str();
    }
    if (j.is_array()) {
        std::string out;
        for (auto& e : j) out += (out.empty() ? "" : ", ") + show(e);
        return "[" + out + "]";
    }
    if (j.is_object() && j.contains("ref") && j.size() == 1) return "@" + show(j["ref"]);
    return j.dump();
}

}  // namespace hp::script
