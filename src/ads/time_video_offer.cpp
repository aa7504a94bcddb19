/*
 * Polls the judge once a frame and turns a timed-out level into a live `odulsure` on the same
 * object, then back again. `video_` tells which side of that change the offer is on, so the fuel
 * stop's controller is taken down once before the video is created and put back once after it
 * goes.
 */
#include "ads/time_video_offer.hpp"

#include "ads/fuel_station.hpp"
#include "ads/odulsure.hpp"
#include "level/parking_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"
#include "state/scene_ops.hpp"

namespace hp {

void TimeVideoOffer::start() {
    show(offer, false);
}

bool TimeVideoOffer::timed_out() const {
    // A level timed by the standalone countdown (`TimeDown`) runs the judge
    // without its clock: a time grant would add minutes to a clock that does
    // not run, so such a time-out offers nothing.
    return manager && manager->timeLimit && !manager->enabled() && manager->FailedMenu &&
           manager->FailedMenu->active_in_hierarchy();
}

void TimeVideoOffer::update() {
    if (timed_out()) {
        if (!video_) {
            hold_fuel_video();
            odulsure& video = game_object().add_component<odulsure>();
            video.failkapat = manager->FailedMenu;
            video_ = &video;
        }
        // A controller added in this frame may not have started yet; until it has, its reward is
        // not subscribed, so the control stays hidden.
        show(offer, video_->started());
        return;
    }
    show(offer, false);
    if (!video_) return;
    engine().destroy(*video_);
    video_ = nullptr;
    restore_fuel_video();
}

void TimeVideoOffer::hold_fuel_video() {
    FuelStation* station = fuelStation ? fuelStation->get_component<FuelStation>() : nullptr;
    if (!station) return;
    // Copied out before the component is destroyed, because the replacement is a new `FuelStation`
    // that knows none of these values.
    held_ = {station->targetVehicle, station->fuelmenu, station->cash, station->totalMoneyKey};
    holding_ = true;
    engine().destroy(*station);
}

void TimeVideoOffer::restore_fuel_video() {
    // `holding_` is set only when a station was found, so a level without one adds none here.
    if (!holding_ || !fuelStation) return;
    holding_ = false;
    FuelStation& station = fuelStation->add_component<FuelStation>();
    station.targetVehicle = held_.targetVehicle;
    station.fuelmenu = held_.fuelmenu;
    station.cash = held_.cash;
    station.totalMoneyKey = held_.totalMoneyKey;
}

void TimeVideoOffer::reflect(TypeBuilder<TimeVideoOffer>& t) {
    t.field("manager", &TimeVideoOffer::manager)
        .field("offer", &TimeVideoOffer::offer)
        .field("fuelStation", &TimeVideoOffer::fuelStation);
}

}  // namespace hp
