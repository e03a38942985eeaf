#pragma once
#include <string>

// The stored values the ride components read, each with its key and default in one place.
namespace ridekeys {

// "SoundOff": non-zero silences the ride's effects.
bool soundOff();
// The level within its track of the stored global level "levels".
int realLevel();
// The shield levels of every track: a shield at the start and the shield button.
bool isShieldLevel(int realLevel);
// "riderSelect", 0 or 1; an index out of range reads as the first rider.
int riderSelect();
// Writes the store's changes to disk now; a store that cannot be written is logged with `what`.
void saveStore(const char* what);

}  // namespace ridekeys
