// What the browser build's standard library (libc++ 13) lacks and the code
// uses: std::bit_cast, std::ranges::equal, and to_chars/from_chars for float
// and double. Included before every file of the web build only; the native
// build never sees it.
#pragma once

#ifdef __cplusplus

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <system_error>
#include <type_traits>

namespace std {

// Both types must have the same size and be trivially copyable, so the bytes alone carry the whole
// value. The compiler builtin does the copy because, unlike memcpy, it also works in constant
// expressions.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace ranges {
// A function object rather than a function, so `equal` can itself be passed as an argument and
// argument-dependent lookup never picks it up.
struct hp_equal_fn {
    template <class A, class B, class Pred = std::equal_to<>>
    constexpr bool operator()(const A& a, const B& b, Pred pred = {}) const {
        auto ai = std::begin(a), bi = std::begin(b);
        for (; ai != std::end(a) && bi != std::end(b); ++ai, ++bi)
            if (!pred(*ai, *bi)) return false;
        // The loop stops at the shorter range, so both must be used up here: {1, 2} against {1, 2,
        // 3} is unequal, and two empty ranges are equal.
        return ai == std::end(a) && bi == std::end(b);
    }
};
inline constexpr hp_equal_fn equal{};
}  // namespace ranges

namespace hp_web_detail {

// The shortest text that reads back as the same value, as to_chars gives it:
// fixed or scientific, whichever is shorter (fixed on a tie), unless `fmt` names one.
template <class T>
to_chars_result shortest(char* first, char* last, T value,
                         chars_format fmt = chars_format::general) {
    char best[64] = {};
    // 9 significant digits tell every float apart and 17 every double, so the search can stop
    // there.
    const int digits = is_same_v<T, float> ? 9 : 17;
    for (int p = 1; p <= digits; ++p) {
        char sci[64], fix[64];
        snprintf(sci, sizeof sci, "%.*e", p - 1, static_cast<double>(value));
        // The text is read back and narrowed to T before comparing, so 0.1f is settled at one
        // digit, "1e-01", though the double 0.1 is a different number.
        if (static_cast<T>(strtod(sci, nullptr)) != value && p < digits) continue;
        // The same digits written out in full, when that is exact.
        const int exponent = atoi(strchr(sci, 'e') + 1);
        // 0.0015 has p = 2 and exponent -3, giving 4 decimals; 1500 has exponent 3, giving -2,
        // raised to 0.
        const int decimals = max(0, p - 1 - exponent);
        snprintf(fix, sizeof fix, "%.*f", decimals, static_cast<double>(value));
        // Scientific without the mantissa's trailing zeros and with at least two exponent digits.
        char* e = strchr(sci, 'e');
        char* m = e;
        while (m > sci && m[-1] == '0' && strchr(sci, '.')) --m;
        // Drops a point left bare by the trimming. The search for '.' in the loop above keeps the
        // lone digit of "0e+00".
        if (m > sci && m[-1] == '.') --m;
        char compact[64];
        snprintf(compact, sizeof compact, "%.*s%s", static_cast<int>(m - sci), sci, e);
        const bool fix_ok = static_cast<T>(strtod(fix, nullptr)) == value;
        // In general format 10000 ties with "1e+04" at five characters and stays fixed, while
        // 100000 is longer than "1e+05" and goes scientific. A fixed text cut short by its buffer
        // fails the read-back and loses too.
        const bool use_fix =
            fmt == chars_format::fixed ||
            (fmt == chars_format::general && fix_ok && strlen(fix) <= strlen(compact));
        strcpy(best, use_fix ? fix : compact);
        break;
    }
    const size_t n = strlen(best);
    // Nothing is written when the text does not fit. On success no terminator is added; the
    // returned pointer marks the end.
    if (static_cast<size_t>(last - first) < n) return {last, errc::value_too_large};
    memcpy(first, best, n);
    return {first + n, errc{}};
}

template <class T>
to_chars_result formatted(char* first, char* last, T value, chars_format fmt, int precision) {
    char text[512];
    const char spec = fmt == chars_format::fixed        ? 'f'
                      : fmt == chars_format::scientific ? 'e'
                                                        : 'g';
    // The '*' takes the precision from the argument list, so one format serves all three styles.
    const char format[] = {'%', '.', '*', spec, '\0'};
    const int n = snprintf(text, sizeof text, format, precision, static_cast<double>(value));
    if (n < 0 || last - first < n) return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(n));
    return {first + n, errc{}};
}

template <class T>
from_chars_result parse(const char* first, const char* last, T& value) {
    // No leading blanks or '+', as from_chars reads numbers.
    if (first == last || *first == ' ' || *first == '\t' || *first == '+' || *first == '\n')
        return {first, errc::invalid_argument};
    // strtod needs a terminated string, which [first, last) need not be, hence the copy.
    char text[128];
    const size_t n = min(static_cast<size_t>(last - first), sizeof text - 1);
    memcpy(text, first, n);
    text[n] = '\0';
    // strtod would read "0x10" as 16. Cutting at the 'x' leaves "0", so the result is 0 and the
    // returned pointer stands on the 'x'.
    if (n > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text[1] = '\0';
    char* end = nullptr;
    // strtod sets errno only on failure, so an older ERANGE would otherwise be taken for this
    // call's.
    errno = 0;
    const double v = strtod(text, &end);
    if (end == text) return {first, errc::invalid_argument};
    // The offset in the copy is carried back to the caller's range. Both error returns leave
    // `value` unchanged.
    if (errno == ERANGE) return {first + (end - text), errc::result_out_of_range};
    value = static_cast<T>(v);
    return {first + (end - text), errc{}};
}

}  // namespace hp_web_detail

// T is deduced as float, so the digits need only identify a float: 0.1f gives "0.1", not the
// longer digits of its double value.
inline to_chars_result to_chars(char* first, char* last, float value) {
    return hp_web_detail::shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return hp_web_detail::shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt) {
    return hp_web_detail::shortest(first, last, value, fmt);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
    return hp_web_detail::shortest(first, last, value, fmt);
}
// With an explicit precision there is no shortest search; the float widens to double exactly, so
// the rounding starts from its true value.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt,
                                int precision) {
    return hp_web_detail::formatted(first, last, value, fmt, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt,
                                int precision) {
    return hp_web_detail::formatted(first, last, value, fmt, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return hp_web_detail::parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return hp_web_detail::parse(first, last, value);
}

}  // namespace std

#endif
