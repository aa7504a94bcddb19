#pragma once

namespace hp {

class SaveStore;

// The unlock-all operations of the menu controls. Each overwrites without
// reading, so running one again changes nothing further; none flushes.

// "TruckLevelNum" = 30, also when more levels were unlocked before.
void unlock_levels(SaveStore& store);
// Trucks 0 to 4 owned, in that order; trucks from 5 on are left alone.
void unlock_trucks(SaveStore& store);
// Every horn (0-4), guard, roof, exhaust, wheel set and sticker set (0-9 each)
// of truck 0 owned, in that order, each item's ownership followed by its
// selection, so the last item of each kind ends up fitted: 110 writes to 61
// keys. Rims, paint, upgrades and the other trucks are left alone.
void unlock_modifications(SaveStore& store);

}  // namespace hp
