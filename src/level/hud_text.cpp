#include "level/hud_text.hpp"

#include <array>
#include <cmath>

namespace hp {

namespace {

constexpr float kKmPerMile = 1.609344f;
// The drive controller's dead zone: throttle within it brakes the truck to a stop.
constexpr float kDeadZone = 0.07f;
// Slower than this (km/h) the truck counts as standing.
constexpr float kStanding = 1.0f;

long whole(float v) {
    return std::isfinite(v) ? std::lround(std::fabs(v)) : 0;
}

}  // namespace

std::string speed_text(float mph) {
    return std::to_string(whole(mph * kKmPerMile)) + " km/h";
}

std::string gear_text(bool reverse_chosen, float mph, float throttle, int current_gear) {
    if (reverse_chosen) return "R";
    if (std::fabs(mph * kKmPerMile) < kStanding && std::fabs(throttle) <= kDeadZone) return "N";
    return std::to_string(current_gear + 1);
}

GoalReading goal_reading(Vec3 truck, Vec3 truck_forward, Vec3 place) {
    GoalReading r;
    const float dx = place.x - truck.x, dz = place.z - truck.z;
    r.metres = std::sqrt(dx * dx + dz * dz);
    const float fx = truck_forward.x, fz = truck_forward.z;
    if (r.metres < 1e-6f || fx * fx + fz * fz < 1e-12f) return r;
    // Headings as yaw angles (from +z towards +x), then their difference.
    float b = (std::atan2(dx, dz) - std::atan2(fx, fz)) * kRad2Deg;
    while (b > 180) b -= 360;
    while (b <= -180) b += 360;
    r.bearing = b;
    return r;
}

std::string_view arrow_glyph(float bearing) {
    static constexpr std::array<std::string_view, 8> kArrows{
        "\u2191", "\u2197", "\u2192", "\u2198", "\u2193", "\u2199", "\u2190", "\u2196"};
    if (!std::isfinite(bearing)) return kArrows[0];
    float b = std::fmod(bearing + 22.5f, 360.0f);
    if (b < 0) b += 360;
    return kArrows[static_cast<std::size_t>(b / 45.0f) % 8];
}

std::string distance_text(float metres) {
    return std::to_string(whole(metres)) + " m";
}

}  // namespace hp
