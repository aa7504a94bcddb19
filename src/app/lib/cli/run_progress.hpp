#pragma once

#include <optional>
#include <string>

namespace hp::cli {

// The progress lines `haulpark run` prints while it drives a level:
// "  level L: S s, D m to go", one every 5 s of the level's own (game) time.
// S counts from the level's start, in whole steps of 5, and grows with every
// line, so no line is printed twice: time that stands still (a pause) prints
// nothing, and a jump over several steps prints one line for the last of them.
class RunProgress {
  public:
    static constexpr int kEvery = 5;  // seconds of game time

    // `start`: the game time at which the level started.
    RunProgress(int level, double start) : level_(level), start_(start) {}

    // The line due at game time `now`, with `metres_to_go` of the drive left;
    // nothing when none is due.
    std::optional<std::string> line_at(double now, double metres_to_go);

  private:
    int level_;
    double start_;
    long long next_ = kEvery;
};

}  // namespace hp::cli
