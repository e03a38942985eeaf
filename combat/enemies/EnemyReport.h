#pragma once
#include <string>

// What the ride's enemies have left: the jeep's health (0 in a ride without one), the traffic cars
// still to wreck, and the gangsters killed.
struct EnemyTally {
    int jeep = 0;
    int cars = 0;
    int gangsters = 0;
};
EnemyTally tallyEnemies();
// "jeep J cars C gangsters G, weather W" for the ride block of `show`.
std::string describeEnemies();
