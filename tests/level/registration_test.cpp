// Scenes and scripts name the game's fields and operations exactly as the
// game declares them, typos included; a missing or misspelled name is a load
// error in every level that sets it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/register_types.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {
namespace {

// One expected type. The strings are matched against the type registry at run time, so the
// compiler does not notice when a registered name and a row here drift apart; only this test does.
struct Names {
    const char* type;
    // The direct parent, not the root of the chain: CollisionItem expects CollisionSensor here,
    // while most rows expect Behaviour.
    const char* base;
    // Names only. The test asks whether each field can be found, not what type or default value it
    // has.
    std::vector<std::string> fields;
    // Operations are looked up apart from fields, again by name alone, with no check of their
    // arguments.
    std::vector<std::string> ops;
};

// The check runs one way: each listed name must be registered, but a registered name absent from
// the table goes unnoticed. A new type, field or operation is covered only once it is added here.
TEST(Registration, EveryFieldAndOperationUnderItsOwnName) {
    // The registry has to be filled before the lookups below. No scene or engine is needed, as the
    // test reads only the type descriptions.
    register_all_types();
    // Names are looked up within their own type, so the same word may serve twice: rastgele is a
    // type and also an operation of T_Money, and kapat is a type and also an operation of dikiz.
    // Rows with two empty lists, such as bos and MenuCamera, check only that the type exists and
    // has the right base.
    const Names table[] = {
        {"T_Money",
         "Behaviour",
         {"totalMoney", "totalMoneyKey", "totalMoneyText", "showOfferWindow", "audioSource",
          "buyClip", "errorClip"},
         {"GetMoney", "SetMoney", "ChangeMoney", "UpdateDisplay", "PlayAudio", "bir", "boya",
          "kazass", "hgspara", "gunluk", "rastgele", "elli", "yuzelli"}},
        {"rastgele", "Behaviour", {"totalMoney", "totalMoneyKey", "totalMoneyText"}, {"rastgeles"}},
        {"ParkingManager",
         "Behaviour",
         {"t1",
          "t2",
          "t3",
          "t0",
          "tFront",
          "tBack",
          "FinishMenu",
          "TimerCountMen",
          "Controller",
          "FailedMenu",
          "CollisionScore0",
          "CollisionScore1",
          "CollisionScore2",
          "CollisionScore3",
          "isFinish",
          "FinisheD",
          "Score",
          "canLoadinnn",
          "endTime",
          "CountDownText",
          "CollistionCountText",
          "FinishScoreText",
          "CollisionCount",
          "ParkRenderer",
          "Helper",
          "AlarmSound",
          "star1",
          "star2",
          "star3",
          "clipSucces",
          "clipLost",
          "As",
          "timeLimit",
          "TimeDownMenu",
          "bestTime",
          "currentTime",
          "_text",
          "seconds",
          "minutes"},
         {"CheckTimeToFinisheD", "TimeDown", "TimeFailed", "surever", "finishx", "levelbasarili",
          "ReadBestTime", "ReadCurrentTIme"}},
        {"ParkingTrigger", "Behaviour", {"tNum", "tManager"}, {}},
        {"TriggerFrontBack", "Behaviour", {"finish", "manager", "triggerType"}, {}},
        {"CollisionItem", "CollisionSensor", {"triggerManager", "CanCollid", "sistem"}, {}},
        {"CollisionItemCar",
         "CollisionSensor",
         {"triggerManager", "CanCollid", "AlarmLights", "AlarmDelay"},
         {}},
        {"LevelSelect",
         "Behaviour",
         {"Locks", "temp", "currentMenu", "nextMenu", "star1Level", "star2Level", "star3Level",
          "bestTime", "selectDialog", "loading", "tempID"},
         {"SelectLevel", "SelectLevelNow"}},
        {"LevelLoader", "Behaviour", {"Levels"}, {}},
        {"MainMenu", "Behaviour", {"Loading"}, {"LoadLevel", "Exit"}},
        {"MenuCamera", "Behaviour", {}, {}},
        {"Success",
         "Behaviour",
         {"LoadingTXT", "manager", "garageName"},
         {"Continue", "Continueson", "Retry", "Exit", "giris", "ActiveHelper", "highs", "med",
          "low"}},
        {"PauseMen",
         "Behaviour",
         {"PauseMenu", "mobileControlls", "startFade", "LoadingText", "garageName", "fadeTime",
          "started"},
         {"Pause", "Resume", "Retry", "Exit", "SetTrue", "SetFalse"}},
        {"Statistics",
         "Behaviour",
         {"TotalPassed", "TotalFailed", "PassedLevels", "TotalCollisions", "TotalScores",
          "levelXpTXT", "levelXP"},
         {"LoadState"}},
        {"Timer",
         "Behaviour",
         {"timerLabel", "timecount", "time", "starttime", "fraction", "minutes", "seconds"},
         {}},
        {"TimeDown", "Behaviour", {"_text", "seconds", "minutes"}, {}},
        {"gecikme", "Behaviour", {"Spawnyerler", "Vehicle"}, {}},
        {"geciktirpark", "Behaviour", {"Spawnyerler", "Vehicle", "parkyer"}, {}},
        {"sistem", "Behaviour", {"hedefyeri"}, {}},
        {"kapat", "Behaviour", {"hedef"}, {}},
        {"sinyal", "Behaviour", {"ses"}, {"CurrentScene"}},
        {"SignalLamps", "Behaviour", {"ses", "lamps", "period"}, {}},
        {"dikiz", "Behaviour", {"respawns"}, {"ac", "kapat", "guncelle"}},
        {"kameraacisi", "Behaviour", {"kamera", "deger"}, {"setvolume"}},
        {"bos", "Behaviour", {}, {}},
        {"parket", "Behaviour", {}, {}},
        {"kaldir", "Behaviour", {}, {}},
        {"kargo", "Behaviour", {"myPrefab", "objeyeri", "kargosayisi", "sayi", "level"}, {}},
        {"baglama", "Behaviour", {}, {}},
        {"TrailerAttachPoint", "Behaviour", {"demoobje", "konum", "park"}, {}},
        {"sensorhgs", "Behaviour", {"para", "ses"}, {}},
        {"fueloyun",
         "Behaviour",
         {"targetVehicle", "refillSpeed", "fuelmenu", "cash", "totalMoney", "totalMoneyKey"},
         {"bir", "iki", "uc"}},
        {"testotuz", "Behaviour", {"testtt"}, {"acbenzin"}},
        {"VehicleController",
         "Behaviour",
         {"throttleInput", "brakeInput", "steerInput", "fuelAmount", "fuelCapacity", "useFuel",
          "engineRunning", "outOfFuelMenu"},
         {"StartEngine"}},
        {"Trailer", "Behaviour", {"hitch"}, {"AttachTrailer"}},
        {"VehicleCamera", "Behaviour", {"target", "distance", "height", "smoothing"}, {}},
        {"InputSystem",
         "Behaviour",
         {"controllType",  "controller",   "motorInput",       "steerInput",       "handBrake",
          "reversing",     "reverseImage", "reverseOffSprite", "reverseOnSprite",  "steeringWheel",
          "sWheelControl", "sWheel",       "arrowKeys",        "accelSensibility", "accelSmooth",
          "curAc",         "GetAxisH",     "accelInput",       "hornComponent",    "camManager"},
         {}},
    };
    for (const Names& n : table) {
        // Adds the type's name to each failure in this round. The checks below print only the
        // field or operation, and a name such as seconds occurs in several types.
        SCOPED_TRACE(n.type);
        const TypeInfo* t = type_registry().find(n.type);
        // An assertion, not an expectation, because t is dereferenced next. It ends the whole
        // test, so rows after an unregistered type are not checked until that one is found.
        ASSERT_NE(t, nullptr);
        // Guards the read of the base's name in the same way; a type registered without a base
        // stops the test here.
        ASSERT_NE(t->base, nullptr);
        EXPECT_EQ(t->base->name, n.base);
        // Expectations let the loop go on, so one run reports all the missing names of a type
        // instead of the first alone.
        for (const auto& f : n.fields) EXPECT_NE(t->field(f), nullptr) << f;
        for (const auto& o : n.ops) EXPECT_NE(t->op(o), nullptr) << o;
    }
}

}  // namespace
}  // namespace hp
