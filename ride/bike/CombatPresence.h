#pragma once

// The combat controller's cash display as the slow-motion panel asks it. The consumables' panels
// come with the combat controller's consumable side; until then there is no cash display to switch.
namespace combatpresence {

inline void cashBgStatus(bool /*shown*/) {}

}  // namespace combatpresence
