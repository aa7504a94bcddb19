#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/ref.hpp"

namespace hp {

template <class T>
class TypeBuilder;
struct AudioClip;
struct Sprite;
class AudioSource;
class MeshRenderer;
class Text;

// The parking judge of a level. Six presence flags (four place triggers, the
// front and back end triggers) tell it whether the truck stands in the
// parking place; four unbroken seconds in place win the level. It also runs
// the level's optional countdown clock and fails the level on time-out.
class ParkingManager : public Behaviour {
  public:
    bool t1 = false, t2 = false, t3 = false, t0 = false;
    bool tFront = false, tBack = false;
    Ref<GameObject> FinishMenu;
    Ref<GameObject> TimerCountMen;
    Ref<GameObject> Controller;
    Ref<GameObject> FailedMenu;
    std::int32_t CollisionScore0 = 3;
    std::int32_t CollisionScore1 = 2;
    std::int32_t CollisionScore2 = 1;
    std::int32_t CollisionScore3 = 0;

  private:
    bool isFinish = false;
    bool FinisheD = false;
    bool Score = false;
    bool canLoadinnn = true;
    float endTime = 0;

  public:
    Ref<Text> CountDownText;
    Ref<Text> CollistionCountText;
    Ref<Text> FinishScoreText;
    std::int32_t CollisionCount = 0;
    Ref<MeshRenderer> ParkRenderer;
    Ref<GameObject> Helper;
    Ref<AudioSource> AlarmSound;
    Ref<GameObject> star1, star2, star3;
    std::shared_ptr<AudioClip> clipSucces, clipLost;

  private:
    Ref<AudioSource> As;

  public:
    bool timeLimit = false;
    // The judge created most recently; null once it is removed or its scene unloaded.
    static Ref<ParkingManager> instance;
    Ref<GameObject> TimeDownMenu;
    Ref<Text> bestTime, currentTime;
    Ref<Text> _text;
    float seconds = 59;
    float minutes = 0;

    void awake() override;
    void start() override;
    void update() override;

    Sequence CheckTimeToFinisheD();
    void TimeDown();
    void TimeFailed();
    void surever();
    void finishx();
    void levelbasarili();
    std::string ReadBestTime();
    std::string ReadCurrentTIme();

    // A time grant through `instance`: nothing but a log line when the judge
    // is gone (removed by a collision failure, or its scene unloaded).
    static void grant_time(Engine& engine);

    // The last frame step's verdict (`isFinish`) and whether the level is won
    // (`FinisheD`), for the readings over the view.
    bool in_place() const { return isFinish; }
    bool won() const { return FinisheD; }

    static void reflect(TypeBuilder<ParkingManager>& t);

  private:
    void pay_out();
    void record_best_time(int level);
    SequenceHandle finishCheck_;
};

}  // namespace hp
