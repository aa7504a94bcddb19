/*
 * Turns a Value into short readable text by dispatching on the alternative it holds, one overload
 * for each.
 */
#include "platform/reflect/value.hpp"

#include <sstream>

namespace hp {

std::string describe(const Value& v) {
    struct Visit {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        // The stream's default precision keeps six significant digits, so 2.0 reads as 2 and
        // 1234567.0 as 1.23457e+06.
        std::string operator()(double d) const {
            std::ostringstream s;
            s << d;
            return s.str();
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(Vec3 p) const {
            std::ostringstream s;
            s << p.x << "," << p.y << "," << p.z;
            return s.str();
        }
        // The reference is tested first, so path() is not called through an unset one.
        std::string operator()(const Ref<GameObject>& r) const {
            return r ? "@" + r->path() : "null";
        }
    };
    std::string out = std::visit(Visit{}, v);
    // A string argument passed on as text keeps its plain form.
    if (auto* s = std::get_if<std::string>(&v)) return *s == out ? out : *s;
    return out;
}

}  // namespace hp
