#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/item_type.hpp"

// Every key of the persisted save. Code reads and writes the save only through
// these names, so each key is spelled in exactly one place. The spellings are
// the stored format: existing saves depend on them, do not "fix" them.
namespace hp::keys {

inline constexpr std::string_view kFirstRun = "FirstRun";
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kLevelXP = "LevelXP";
inline constexpr std::string_view kTruckLevelID = "TruckLevelID";
inline constexpr std::string_view kTruckLevelNum = "TruckLevelNum";
inline constexpr std::string_view kTotalPassed = "TotalPassed";
inline constexpr std::string_view kPassedLevels = "PassedLevels";
inline constexpr std::string_view kTotalFailed = "TotalFailed";
inline constexpr std::string_view kTotalCollisions = "TotalCollisions";
inline constexpr std::string_view kHedefs = "hedefs";
inline constexpr std::string_view kTruckID = "TruckID";
inline constexpr std::string_view kTruckBilgi = "TruckBilgi";
inline constexpr std::string_view kUsername = "username";
inline constexpr std::string_view kProfiladi = "profiladi";
inline constexpr std::string_view kAds = "ads";
inline constexpr std::string_view kKontrol = "kontrol";
inline constexpr std::string_view kRate = "rate";
inline constexpr std::string_view kLastGiftGive = "lastGiftGive";
inline constexpr std::string_view kPlayGift = "playGift";
inline constexpr std::string_view kCarLevelNum = "CarLevelNum";
inline constexpr std::string_view kBusLevelNum = "BusLevelNum";
inline constexpr std::string_view kControlType = "ControlType";
inline constexpr std::string_view kControll = "Controll";
inline constexpr std::string_view kResolution = "Resolution";
inline constexpr std::string_view kLoaded = "Loaded";
inline constexpr std::string_view kAmbientSound = "AmbientSound";
inline constexpr std::string_view kSea = "Sea";
inline constexpr std::string_view kCar0 = "Car0";
inline constexpr std::string_view kBus0 = "Bus0";
inline constexpr std::string_view kQuality = "Quality";
inline constexpr std::string_view kShaft = "Shaft";
inline constexpr std::string_view kAmplifyColor = "amplifyColor";
inline constexpr std::string_view kStartMenu = "StartMenu";
inline constexpr std::string_view kPlayerName = "PlayerName";
inline constexpr std::string_view kPlayerAge = "PlayerAge";
inline constexpr std::string_view kPlayerTruck = "PlayerTruck";
inline constexpr std::string_view kAvatarID = "AvatarID";

// All fixed keys, for tools that list or check the save.
inline constexpr std::array kFixedKeys = {
    kFirstRun,     kCoins,         kLevelXP,
    kTruckLevelID, kTruckLevelNum, kTotalPassed,
    kPassedLevels, kTotalFailed,   kTotalCollisions,
    kHedefs,       kTruckID,       kTruckBilgi,
    kUsername,     kProfiladi,     kAds,
    kKontrol,      kRate,          kLastGiftGive,
    kPlayGift,     kCarLevelNum,   kBusLevelNum,
    kControlType,  kControll,      kResolution,
    kLoaded,       kAmbientSound,  kSea,
    kCar0,         kBus0,          kQuality,
    kShaft,        kAmplifyColor,  kStartMenu,
    kPlayerName,   kPlayerAge,     kPlayerTruck,
    kAvatarID,
};

// Stored under an "owned" key when the player owns the item.
inline constexpr int kOwned = 3;
// Stored under an on/off key when the switch is on.
inline constexpr int kSwitchOn = 1;

// Numbers are written in plain decimal without leading zeros ("Star12").

// The two key schemes. Truck, colour, upgrade and level keys put the index
// after the word ("Truck3", "Engine0"); part keys put the truck index before
// it ("2Horn4", "2HornID"). Every builder below is one of these two.
std::string index_after(std::string_view word, int n);                  // word + n
std::string index_before(int truck, std::string_view word);             // truck + word
std::string index_around(int truck, std::string_view word, int index);  // truck + word + index

std::string star(int level);           // "Star<level>"
std::string truck_minutes(int level);  // "TruckMinutes<level>"
std::string truck_seconds(int level);  // "TruckSeconds<level>"
std::string truck(int n);              // "Truck<n>"
std::string truck_color(int n);        // "TruckColor<n>"
// "TruckColor" followed by a truck index written as text in a truck model.
std::string truck_color(std::string_view n);
std::string engine(int n);  // "Engine<n>"
std::string speed(int n);   // "Speed<n>"
std::string brake(int n);   // "Brake<n>"

// Per-truck part keys start with the truck index:
//   part_owned(2, ItemType::Horn, 5) == "2Horn5", part_selected(2, ItemType::Horn) == "2HornID".
// Teker (wheel sets) uses "Rings<i>"/"RingIDteker", Sticker "Ringsticker<i>"/"RingIDsticker".
std::string part_owned(int truck, ItemType type, int index);
std::string part_selected(int truck, ItemType type);

}  // namespace hp::keys
