/*
 * Fills the reason, star and time parts of the result panels by polling, each frame, whether
 * either panel shows. The judge can be removed during play, so start copies its panel and star
 * references and its clock flag while it still exists, and the per-frame code works from those
 * copies.
 */
#include "level/level_result.hpp"

#include <algorithm>
#include <cmath>

#include "level/clock_text.hpp"
#include "level/parking_manager.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

namespace {

constexpr const char* kTooManyCollisions = "Too many collisions";
constexpr const char* kTimeIsUp = "Time is up";

bool shown(const Ref<GameObject>& o) {
    return o && o->active_in_hierarchy();
}

}  // namespace

void LevelResult::start() {
    startTime_ = time();
    if (!manager) return;
    hadJudge_ = true;
    timed_ = manager->timeLimit;
    finishMenu_ = manager->FinishMenu;
    failedMenu_ = manager->FailedMenu;
    star1_ = manager->star1;
    star2_ = manager->star2;
    star3_ = manager->star3;
}

void LevelResult::update() {
    if (shown(finishMenu_)) fill_win();
    if (shown(failedMenu_)) fill_failure();
}

void LevelResult::fill_win() {
    // Evaluated again each frame, while the rows below are filled once, so the drive time stays at
    // its value from the win.
    show(noStars, !shown(star1_) && !shown(star2_) && !shown(star3_));
    if (winFilled_) return;
    winFilled_ = true;
    show(clockRows, timed_);
    show(driveRow, !timed_);
    const double elapsed = std::max(0.0, time() - startTime_);
    // 125 s give minutes 2 and seconds 5.
    const double minutes = std::floor(elapsed / 60);
    set_text(driveTime,
             clock_text(static_cast<float>(minutes), static_cast<float>(elapsed - minutes * 60)));
}

void LevelResult::fill_failure() {
    // Tells a judge that was removed from one that was never set, since manager is null in both
    // cases.
    if (!hadJudge_) return;
    if (!manager)
        set_text(reason, kTooManyCollisions);
    else if (!manager->enabled())
        set_text(reason, kTimeIsUp);
}

void LevelResult::reflect(TypeBuilder<LevelResult>& t) {
    t.field("manager", &LevelResult::manager)
        .field("reason", &LevelResult::reason)
        .field("noStars", &LevelResult::noStars)
        .field("clockRows", &LevelResult::clockRows)
        .field("driveRow", &LevelResult::driveRow)
        .field("driveTime", &LevelResult::driveTime);
}

}  // namespace hp
