#include "app/lib/cli/run_progress.hpp"

#include <algorithm>
#include <cmath>

namespace hp::cli {

namespace {

// Frames of 0.02 s add up to a hair under a whole second (250 of them to
// 4.9999999...); such a hair still counts as the second reached.
constexpr double kHair = 1e-6;

}  // namespace

std::optional<std::string> RunProgress::line_at(double now, double metres_to_go) {
    const double elapsed = now - start_ + kHair;
    if (!(elapsed >= static_cast<double>(next_))) return std::nullopt;
    const long long due = static_cast<long long>(std::floor(elapsed / kEvery)) * kEvery;
    next_ = due + kEvery;
    const long long metres = std::llround(std::max(0.0, metres_to_go));
    return "  level " + std::to_string(level_) + ": " + std::to_string(due) + " s, " +
           std::to_string(metres) + " m to go";
}

}  // namespace hp::cli
