/*
 * Computes up to six candidate drives in closed form, shortest first. The poses are reduced to a
 * distance d in radii and to headings a and b measured from the line joining them, so the formulas
 * work on circles of radius 1. Each block adds at most one Word; those without a solution are
 * dropped, and the rest are sorted and scaled back to metres. `radius` must be positive, as it
 * divides the distance.
 */
#include "app/lib/autopilot/dubins.hpp"

#include <algorithm>
#include <cmath>

namespace hp::autopilot {

namespace {

// std::fmod keeps the sign of its argument, so a negative remainder is lifted by a full turn:
// -pi/2 becomes 3pi/2.
double mod2pi(double a) {
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

struct Word {
    int turns[3];  // in the plane's own sense: +1 counter-clockwise, -1 clockwise, 0 straight
    double t, p, q;
    bool ok;
};

}  // namespace

std::vector<std::vector<DubinsPiece>> dubins_drives(const Pose2& from, const Pose2& to,
                                                    double radius) {
    // On the (x, z) plane as a plane of its own, angles counter-clockwise
    // from +x: a heading h points at pi/2 - h.
    const double th0 = kPi / 2 - from.h, th1 = kPi / 2 - to.h;
    const double dx = to.x - from.x, dy = to.z - from.z;
    // From (0, 0) to (0, 10) with both headings 0 and radius 5, d = 2 and a = b = 0; LSL then
    // gives t = q = 0 and p = 2, one straight of 10 m.
    const double d = std::hypot(dx, dy) / radius;
    const double phi = std::atan2(dy, dx);
    const double a = mod2pi(th0 - phi), b = mod2pi(th1 - phi);
    const double sa = std::sin(a), sb = std::sin(b), ca = std::cos(a), cb = std::cos(b);
    const double cab = std::cos(a - b);
    std::vector<Word> words;
    {  // LSL
        const double p2 = 2 + d * d - 2 * cab + 2 * d * (sa - sb);
        const double tmp = std::atan2(cb - ca, d + sa - sb);
        words.push_back(
            {{1, 0, 1}, mod2pi(-a + tmp), std::sqrt(std::max(0.0, p2)), mod2pi(b - tmp), p2 >= 0});
    }
    {  // RSR
        const double p2 = 2 + d * d - 2 * cab + 2 * d * (sb - sa);
        const double tmp = std::atan2(ca - cb, d - sa + sb);
        words.push_back({{-1, 0, -1},
                         mod2pi(a - tmp),
                         std::sqrt(std::max(0.0, p2)),
                         mod2pi(-b + tmp),
                         p2 >= 0});
    }
    {  // LSR
        const double p2 = -2 + d * d + 2 * cab + 2 * d * (sa + sb);
        // The clamp keeps the root from becoming NaN when the circles overlap and no crossing
        // tangent exists; `ok` then drops the word.
        const double p = std::sqrt(std::max(0.0, p2));
        const double tmp = std::atan2(-ca - cb, d + sa + sb) - std::atan2(-2.0, p);
        words.push_back({{1, 0, -1}, mod2pi(-a + tmp), p, mod2pi(-b + tmp), p2 >= 0});
    }
    {  // RSL
        const double p2 = -2 + d * d + 2 * cab - 2 * d * (sa + sb);
        const double p = std::sqrt(std::max(0.0, p2));
        const double tmp = std::atan2(ca + cb, d - sa - sb) - std::atan2(2.0, p);
        words.push_back({{-1, 0, 1}, mod2pi(a - tmp), p, mod2pi(b - tmp), p2 >= 0});
    }
    {  // RLR
        const double tmp = (6 - d * d + 2 * cab + 2 * d * (sa - sb)) / 8;
        if (std::fabs(tmp) <= 1) {
            const double p = mod2pi(2 * kPi - std::acos(tmp));
            const double t = mod2pi(a - std::atan2(ca - cb, d - sa + sb) + p / 2);
            // The last arc closes the heading balance: a - t + p - q must equal b, up to full
            // turns.
            words.push_back({{-1, 1, -1}, t, p, mod2pi(a - b - t + p), true});
        }
    }
    {  // LRL
        const double tmp = (6 - d * d + 2 * cab + 2 * d * (sb - sa)) / 8;
        if (std::fabs(tmp) <= 1) {
            const double p = mod2pi(2 * kPi - std::acos(tmp));
            const double t = mod2pi(-a - std::atan2(ca - cb, d + sa - sb) + p / 2);
            words.push_back({{1, -1, 1}, t, p, mod2pi(b - a - t + p), true});
        }
    }
    std::erase_if(words, [](const Word& w) { return !w.ok; });
    std::sort(words.begin(), words.end(),
              [](const Word& x, const Word& y) { return x.t + x.p + x.q < y.t + y.p + y.q; });
    std::vector<std::vector<DubinsPiece>> out;
    for (const Word& w : words) {
        // Parts of almost no length are skipped, so a drive can have fewer than three pieces.
        std::vector<DubinsPiece> pieces;
        const double lengths[3] = {w.t, w.p, w.q};
        for (int i = 0; i < 3; ++i)
            // Counter-clockwise on the plane is a falling heading.
            if (lengths[i] > 1e-9) pieces.push_back({-w.turns[i], lengths[i] * radius});
        out.push_back(std::move(pieces));
    }
    return out;
}

}  // namespace hp::autopilot
