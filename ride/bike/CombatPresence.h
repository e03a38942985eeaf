#pragma once

// The player's combat controller as the ride sees it. It is not part of the ride yet, so it never
// attacks and has no cash display to switch.
namespace combatpresence {

inline bool attacking() { return false; }
inline void cashBgStatus(bool /*shown*/) {}

}  // namespace combatpresence
