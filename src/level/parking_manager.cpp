/*
 * Judges the parking attempt and settles its outcome. Each update reads the six presence flags,
 * and while all are set a four-second sequence runs beside the visible countdown; losing one flag
 * stops it. When the sequence completes, FinisheD ends further updates and pay_out writes coins,
 * stars, best time and unlocks to the store before showing the success panel. The optional clock
 * instead leads to TimeFailed, which switches the judge off until a time grant through surever
 * switches it on again.
 */
#include "level/parking_manager.hpp"

#include <cmath>

#include "level/clock_text.hpp"
#include "level/player_body.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/statics.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/asset_codecs.hpp"
#include "platform/reflect/type_registry.hpp"
#include "platform/store/store_service.hpp"
#include "state/counter.hpp"
#include "state/keys.hpp"
#include "state/scene_ops.hpp"

namespace hp {

Ref<ParkingManager> ParkingManager::instance;

namespace {

const StaticReset reset_instance{[] { ParkingManager::instance = nullptr; }};

constexpr double kParkSeconds = 4;
constexpr float kGrantMinutes = 5;
const Color kInPlace{0, 1, 0, 1};
const Color kOutOfPlace{1, 1, 1, 1};

// Whole seconds left on the parking countdown: truncated, never below 0.
std::string countdown_digits(double left) {
    // Negated so that NaN also gives "0". 3.98 gives "3" and 0.4 gives "0".
    if (!(left > 0)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(left)));
}

// Gives the emitter the clip and plays it.
void play_clip(const Ref<AudioSource>& source, const std::shared_ptr<AudioClip>& clip) {
    if (!source) return;
    source->clip = clip;
    source->Play();
}

}  // namespace

void ParkingManager::awake() {
    instance = this;
}

void ParkingManager::start() {
    show(TimeDownMenu, timeLimit);
    endTime = static_cast<float>(time() + kParkSeconds);
    set_text(CountDownText, "3");
    AudioSource& source = game_object().add_component<AudioSource>();
    source.set_spatial_blend(0);
    source.playOnAwake = false;
    source.loop = false;
    As = source;
}

void ParkingManager::update() {
    // After a win the whole step stops, clock included, so minutes and seconds keep the time left
    // at the win.
    if (FinisheD) return;
    const bool inPlace = t0 && t1 && t2 && t3 && tFront && tBack;
    if (inPlace) {
        // One wait per stay in place: the handle is replaced only when no wait is running, so the
        // stop below reaches the current one.
        if (!finishCheck_.running()) finishCheck_ = start_sequence(CheckTimeToFinisheD());
        isFinish = true;
        tint(ParkRenderer, kInPlace);
        if (canLoadinnn) {
            show(TimerCountMen, true);
            show_object_of(CountDownText, true);
        }
        // endTime was last moved by the latest frame out of place, so the count falls from just
        // under 4. Out of place at time 10 sets 14; at 10.02 the remaining 3.98 reads "3", and "0"
        // shows through the last second.
        set_text(CountDownText, countdown_digits(static_cast<double>(endTime) - time()));
    } else {
        finishCheck_.stop();
        isFinish = false;
        show(TimerCountMen, false);
        endTime = static_cast<float>(time() + kParkSeconds);
        set_text(CountDownText, "3");
        tint(ParkRenderer, kOutOfPlace);
    }
    if (timeLimit) TimeDown();
}

Sequence ParkingManager::CheckTimeToFinisheD() {
    co_await wait_seconds(kParkSeconds);
    // Score makes the payout happen once, even when this sequence is also started through its
    // registered op.
    if (!isFinish || Score) co_return;
    FinisheD = true;
    Score = true;
    pay_out();
}

// Settles a win by collision count. Counts 0 to 3 pay coins and the same amount of XP and freeze
// the player; another count skips that block, yet the pass, the unlock check and the success panel
// still follow.
void ParkingManager::pay_out() {
    SaveStore& store = save_store(engine());
    const int level = store.get_int(keys::kTruckLevelID);

    struct Row {
        std::int32_t amount;
        std::string text;
        Ref<GameObject> star;
        int stars;  // 0: not written
        std::shared_ptr<AudioClip> jingle;
    };
    Row row;
    bool paid = true;
    switch (CollisionCount) {
        case 0:
            row = {CollisionScore0, std::to_string(CollisionScore0), star3, 3, clipSucces};
            break;
        case 1:
            row = {CollisionScore1, "$" + std::to_string(CollisionScore1), star2, 2, clipSucces};
            break;
        case 2:
            row = {CollisionScore2, " " + std::to_string(CollisionScore2), star1, 1, clipSucces};
            break;
        case 3:
            row = {CollisionScore3, std::to_string(CollisionScore3), nullptr, 0, clipLost};
            break;
        default:
            paid = false;
            break;
    }
    if (paid) {
        add_saturating(store, keys::kCoins, row.amount);
        set_text(FinishScoreText, row.text);
        if (row.stars > 0) {
            show(row.star, true);
            store.set_int(keys::star(level), row.stars);
        }
        play_clip(As, row.jingle);
        // Must come before ReadBestTime, which reads the store, so that a new best appears on the
        // panel.
        record_best_time(level);
        add_saturating(store, keys::kLevelXP, row.amount);
        set_text(bestTime, ReadBestTime());
        set_text(currentTime, ReadCurrentTIme());
        freeze_player(engine());
    }

    add_saturating(store, keys::kTotalPassed, 1);
    // Only a win on the newest open level opens the next. With kTruckLevelNum at 5, level 4 gives
    // 4 + 1 == 5 and raises it to 6, while replaying level 2 gives 3 and leaves it. The 64-bit
    // type keeps played + 1 from overflowing.
    const std::int64_t played = store.get_int(keys::kTruckLevelID);
    if (played + 1 == store.get_int(keys::kTruckLevelNum)) {
        add_saturating(store, keys::kTruckLevelNum, 1);
        add_saturating(store, keys::kPassedLevels, 1);
    }
    show(FinishMenu, true);
    show(TimerCountMen, false);
    show_object_of(CountDownText, false);
    show(Controller, false);
}

// The values are time left, so more is better. Against a stored 1:20, finishing with 1:35 raises
// the seconds, 2:05 passes the second test and writes both, and 0:59 passes neither. Seconds count
// only between equal minutes, so 59 seconds cannot beat a higher minute.
void ParkingManager::record_best_time(int level) {
    SaveStore& store = save_store(engine());
    const std::string minutesKey = keys::truck_minutes(level);
    const std::string secondsKey = keys::truck_seconds(level);
    if (store.get_float(minutesKey) == minutes && store.get_float(secondsKey) < seconds)
        store.set_float(secondsKey, seconds);
    if (store.get_float(minutesKey) < minutes) {
        store.set_float(minutesKey, minutes);
        store.set_float(secondsKey, seconds);
    }
}

// Steps the clock, then judges time-out by the fields themselves rather than by the step's result.
// On a time-out TimeFailed overwrites "0:00" with "00:00", unless the level is already won.
void ParkingManager::TimeDown() {
    switch (step_countdown(minutes, seconds, delta_time())) {
        case CountdownStep::Ticked:
            set_text(_text, clock_text(minutes, seconds));
            break;
        case CountdownStep::MinuteDown:
            break;
        case CountdownStep::Ended:
            set_text(_text, "0:00");
            break;
    }
    if (minutes <= 0 && seconds <= 0) TimeFailed();
}

void ParkingManager::TimeFailed() {
    // A won level stays won: a standalone countdown that runs out afterwards
    // must not count a failure or cover the success panel.
    if (FinisheD) return;
    play_clip(As, clipLost);
    show(FailedMenu, true);
    add_saturating(save_store(engine()), keys::kTotalFailed, 1);
    show(TimerCountMen, false);
    show_object_of(CountDownText, false);
    set_text(_text, "00:00");
    // isFinish may still be true here, so a wait left running would pass its check and pay out
    // after the failure.
    finishCheck_.stop();
    set_enabled(false);
}

void ParkingManager::surever() {
    log().write("sure verildi");
    // After a time-out both clock fields are at or below 0; the added minutes keep the next update
    // from failing the level again.
    minutes += kGrantMinutes;
    // After a time-out endTime is stale; restart the parking countdown so it
    // reads "3", "2", "1", "0" again once the truck is in place.
    endTime = static_cast<float>(time() + kParkSeconds);
    set_text(CountDownText, "3");
    set_enabled(true);
    show(FailedMenu, false);
}

void ParkingManager::grant_time(Engine& engine) {
    if (instance)
        instance->surever();
    else
        engine.log().write("time grant ignored: no parking judge in the scene");
}

// Shows the success panel for a win decided elsewhere, such as by the cargo count. Nothing is paid
// and FinisheD stays as it is, so won() does not change.
void ParkingManager::finishx() {
    show(FinishMenu, true);
    show(TimerCountMen, false);
    show_object_of(CountDownText, false);
}

// The key is raised before the reload because the level loader reads it when the scene starts and
// shows that level.
void ParkingManager::levelbasarili() {
    add_saturating(save_store(engine()), keys::kTruckLevelID, 1);
    engine().load_scene(engine().active_scene_name());
}

std::string ParkingManager::ReadBestTime() {
    SaveStore& store = save_store(engine());
    const int level = store.get_int(keys::kTruckLevelID);
    return " " + clock_text(store.get_float(keys::truck_minutes(level)),
                            store.get_float(keys::truck_seconds(level)));
}

std::string ParkingManager::ReadCurrentTIme() {
    return clock_text(minutes, seconds);
}

void ParkingManager::reflect(TypeBuilder<ParkingManager>& t) {
    t.field("t1", &ParkingManager::t1)
        .field("t2", &ParkingManager::t2)
        .field("t3", &ParkingManager::t3)
        .field("t0", &ParkingManager::t0)
        .field("tFront", &ParkingManager::tFront)
        .field("tBack", &ParkingManager::tBack)
        .field("FinishMenu", &ParkingManager::FinishMenu)
        .field("TimerCountMen", &ParkingManager::TimerCountMen)
        .field("Controller", &ParkingManager::Controller)
        .field("FailedMenu", &ParkingManager::FailedMenu)
        .field("CollisionScore0", &ParkingManager::CollisionScore0)
        .not_negative()
        .field("CollisionScore1", &ParkingManager::CollisionScore1)
        .not_negative()
        .field("CollisionScore2", &ParkingManager::CollisionScore2)
        .not_negative()
        .field("CollisionScore3", &ParkingManager::CollisionScore3)
        .not_negative()
        .field("isFinish", &ParkingManager::isFinish)
        .field("FinisheD", &ParkingManager::FinisheD)
        .field("Score", &ParkingManager::Score)
        .field("canLoadinnn", &ParkingManager::canLoadinnn)
        .field("endTime", &ParkingManager::endTime)
        .field("CountDownText", &ParkingManager::CountDownText)
        .field("CollistionCountText", &ParkingManager::CollistionCountText)
        .field("FinishScoreText", &ParkingManager::FinishScoreText)
        .field("CollisionCount", &ParkingManager::CollisionCount)
        .field("ParkRenderer", &ParkingManager::ParkRenderer)
        .field("Helper", &ParkingManager::Helper)
        .field("AlarmSound", &ParkingManager::AlarmSound)
        .field("star1", &ParkingManager::star1)
        .field("star2", &ParkingManager::star2)
        .field("star3", &ParkingManager::star3)
        .field("clipSucces", &ParkingManager::clipSucces)
        .field("clipLost", &ParkingManager::clipLost)
        .field("As", &ParkingManager::As)
        .field("timeLimit", &ParkingManager::timeLimit)
        .field("TimeDownMenu", &ParkingManager::TimeDownMenu)
        .field("bestTime", &ParkingManager::bestTime)
        .field("currentTime", &ParkingManager::currentTime)
        .field("_text", &ParkingManager::_text)
        .field("seconds", &ParkingManager::seconds)
        .field("minutes", &ParkingManager::minutes)
        .op("CheckTimeToFinisheD", 0,
            [](ParkingManager& p, std::span<const Value>) {
                // Kept in finishCheck_ like the wait that update starts, so leaving the place or a
                // time-out can stop it.
                p.finishCheck_ = p.start_sequence(p.CheckTimeToFinisheD());
            })
        .op("TimeDown", &ParkingManager::TimeDown)
        .op("TimeFailed", &ParkingManager::TimeFailed)
        .op("surever", &ParkingManager::surever)
        .op("finishx", &ParkingManager::finishx)
        .op("levelbasarili", &ParkingManager::levelbasarili)
        .op("ReadBestTime", 0, [](ParkingManager& p, std::span<const Value>) { p.ReadBestTime(); })
        .op("ReadCurrentTIme", 0,
            [](ParkingManager& p, std::span<const Value>) { p.ReadCurrentTIme(); });
}

}  // namespace hp
