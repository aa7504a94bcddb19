#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
class ParkingManager;
class Text;

// Fills the texts of a level's win and failure panels that the judge leaves
// to the scene, reading the judge's state without changing it:
// - on the failure panel, `reason` reads "Too many collisions" once the judge
//   is gone (the fourth collision removes it) and "Time is up" while it
//   stands switched off by its clock;
// - on the win panel, `noStars` shows when the judge showed none of its star
//   pictures (a win with three collisions); on a level with a clock the
//   judge's own time rows (`clockRows`: time left, best time) show, on one
//   without, `driveRow` with `driveTime`, the game time since the level
//   started ("MM:SS"), taken when the panel first shows.
class LevelResult : public Behaviour {
  public:
    Ref<ParkingManager> manager;
    Ref<Text> reason;
    Ref<GameObject> noStars;
    Ref<GameObject> clockRows;
    Ref<GameObject> driveRow;
    Ref<Text> driveTime;

    void start() override;
    void update() override;

    static void reflect(TypeBuilder<LevelResult>& t);

  private:
    void fill_win();
    void fill_failure();

    bool hadJudge_ = false;
    bool timed_ = false;
    bool winFilled_ = false;
    double startTime_ = 0;
    Ref<GameObject> finishMenu_, failedMenu_;
    Ref<GameObject> star1_, star2_, star3_;
};

}  // namespace hp
