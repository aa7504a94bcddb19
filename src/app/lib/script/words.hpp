/*
 * Checks and converts the words of a script line for the command handlers. A bad word or count
 * throws ScriptError, which ends the script, so handlers can use the results directly. need has to
 * go first, because vec3 and the handlers index words without a bounds check.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/lib/script/session.hpp"
#include "platform/engine/math.hpp"

namespace hp::script {

inline void need(const Line& l, std::size_t min, std::size_t max, const char* usage) {
    if (l.words.size() < min || l.words.size() > max)
        throw ScriptError(std::string("usage: ") + usage);
}

inline double number(const std::string& w, const char* what) {
    char* end = nullptr;
    double d = std::strtod(w.c_str(), &end);
    // An empty word needs its own test, since strtod then stops at the start, which is also the
    // end. The end test refuses 12x, and isfinite refuses inf and nan.
    if (w.empty() || end != w.c_str() + w.size() || !std::isfinite(d))
        throw ScriptError(std::string(what) + ": expected a number, got \"" + w + "\"");
    return d;
}

inline long long integer(const std::string& w, const char* what) {
    char* end = nullptr;
    long long v = std::strtoll(w.c_str(), &end, 10);
    if (w.empty() || end != w.c_str() + w.size())
        throw ScriptError(std::string(what) + ": expected an integer, got \"" + w + "\"");
    return v;
}

inline std::uint64_t unsigned_integer(const std::string& w, const char* what) {
    char* end = nullptr;
    // strtoull would accept -1 and wrap it to a huge value, so a leading minus is refused first; 0
    // is accepted.
    if (w.empty() || w[0] == '-')
        throw ScriptError(std::string(what) + ": expected a positive integer, got \"" + w + "\"");
    unsigned long long v = std::strtoull(w.c_str(), &end, 10);
    if (end != w.c_str() + w.size())
        throw ScriptError(std::string(what) + ": expected a positive integer, got \"" + w + "\"");
    return v;
}

inline bool boolean(const std::string& w, const char* what) {
    if (w == "true") return true;
    if (w == "false") return false;
    throw ScriptError(std::string(what) + ": expected true or false, got \"" + w + "\"");
}

inline Vec3 vec3(const Line& l, std::size_t first, const char* what) {
    return {static_cast<float>(number(l.words[first], what)),
            static_cast<float>(number(l.words[first + 1], what)),
            static_cast<float>(number(l.words[first + 2], what))};
}

// The bound is inclusive, and a NaN on either side gives false.
inline bool near(double a, double b, double tol) {
    return std::fabs(a - b) <= tol;
}

}  // namespace hp::script
