/*
 * Takes a fresh count of the jeep, the traffic cars and the gangsters on each call and formats it
 * as one line of text.
 */
#include "combat/enemies/EnemyReport.h"

#include "combat/enemies/gangsters.h"
#include "combat/enemies/jeepControl.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "ride/weather/WeatherSwitch.h"

EnemyTally tallyEnemies() {
    EnemyTally t;
    if (const jeepControl* jeep = engine::findObjectOfType<jeepControl>(true)) t.jeep = jeep->health;
    t.cars = weaponAI::noOfCarsHit;
    // gangsterDeath clears `collideOnce`, so a cleared flag marks a kill.
    for (const gangsters* man : engine::findObjectsOfType<gangsters>(true))
        if (!man->collideOnce) ++t.gangsters;
    return t;
}

std::string describeEnemies() {
    const EnemyTally t = tallyEnemies();
    // The first match wins, in the order snow, rain, hail.
    const char* weather = WeatherSwitch::snowing() ? "snow" : WeatherSwitch::raining() ? "rain" : WeatherSwitch::hailing() ? "hail" : "dry";
    return "jeep " + std::to_string(t.jeep) + " cars " + std::to_string(t.cars) + " gangsters " + std::to_string(t.gangsters) +
           ", weather " + weather;
}
