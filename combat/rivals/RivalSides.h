#pragma once
// The rival detectors' report of where the player rides.
#include "combat/rivals/knockOutControl.h"

namespace rivalriding {

// Where a detector finds the player, across its rival.
enum class PlayerSide { Left, Right, InLine };

// Tells the driver on which side the player rides, and the kick which way to kick; an in-line
// player leaves the kick as it was.
template <class Driver>
void tellSide(Driver* driver, knockOutControl* kick, PlayerSide side) {
    if (driver) {
        driver->playerLeftSide = side == PlayerSide::Left;
        driver->playerRightSide = side == PlayerSide::Right;
        driver->playerAhead = side == PlayerSide::InLine;
    }
    if (kick && side != PlayerSide::InLine) kick->left = side == PlayerSide::Right;
}

}  // namespace rivalriding
