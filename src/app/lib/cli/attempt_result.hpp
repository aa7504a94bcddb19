#pragma once

#include <string>

namespace hp {
class Engine;
}

namespace hp::cli {

// The result of a won level as `run` prints it, read from the game once the
// judge shown has paid out: "won, 3 stars, time left 03:21, collisions 0,
// coins +300" (and ", load 4 of 4" where rocks are loaded). `coins_before`
// is the store's coins when the drive began.
std::string won_text(Engine& engine, int level, int coins_before);

// How the attempt stands, read from the game alone (a replay has no pilot to
// ask): the won text once the judge paid out, "lost (the judge is gone: a
// fourth collision)", "lost, collisions N" when the failure panel shows,
// else "not won".
std::string attempt_outcome(Engine& engine, int level, int coins_before);

}  // namespace hp::cli
