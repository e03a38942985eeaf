#pragma once
#include "engine/core/Component.h"

// The level-selection screen. Its level-numbering rules are static so that every ride component
// derives the level within its track, and the rivals' distance, the same way.
class levelScript : public engine::Component {
public:
    // The level within its track (1..16) of a global level number, as stored under "levels":
    // multiples of 16 (0 included) give 16; otherwise the remainder keeps the number's sign.
    static int GetRealLevel(int level);
    // Metres behind the player at which a rival is put back when it is reset: 100 at global level
    // 1, one less every second level, never below 50. Reads "levels" itself.
    static int GetLevelEnemyDistance();
};
