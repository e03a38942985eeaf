#pragma once
// The lobby scene as a player meets it, for the front-end tests.
#include <string>

#include "engine/core/Object.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Toggle.h"
#include "ride/killrace/TimeChallengeController.h"
#include "support/Sim.h"

namespace lobbytest {

// A fresh run; open() loads "Start" once the test has set its keys or the persistent root.
class LobbySim : public sim::Sim {
public:
    using sim::Sim::Sim;
    void open() {
        load("Start");
        frames(1);
    }
    // Today's login reward already claimed and the kill race turned down for this run, so the lobby
    // opens neither the calendar nor the race's invitation over what a test taps.
    void noDailyRewardDue() {
        store().setString("Day1Bonus", "true");
        noRaceInvitation();
    }
    static void noRaceInvitation() { TimeChallengeController::refuseTimes = TimeChallengeController::maxRefuseTimes; }
    // Active in the scene (inactive objects are not found).
    bool shown(const std::string& name) { return find(name) != nullptr; }
    // Shown, working and not covered, as `show` reports it.
    bool pressable(const std::string& name) {
        const std::string now = screen();
        for (const char* state : {" ", " on ", " off "})
            if (now.find(" " + name + state + "(can press)") != std::string::npos) return true;
        return false;
    }
    bool toggleOn(const std::string& name) {
        engine::Object* o = find(name);
        return o && o->getComponent<engine::Toggle>()->isOn();
    }
};

}  // namespace lobbytest
