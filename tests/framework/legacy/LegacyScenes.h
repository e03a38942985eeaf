#pragma once
// The older menu flow's scenes, which no game scene reaches: "Loading" (its splash screen), the
// older main menu "mainMenu3", "ab", "Menu" and a level "LegacyLevel". Each but "Loading" carries a
// GameLogic and a row of buttons, one for each event the flow answers.
#include <array>
#include <string>

#include "framework/legacy/Events.h"

namespace legacytest {

struct EventButton {
    const char* name;
    Events event;
};

inline constexpr std::array<EventButton, 8> kEventButtons{{
    {"Button_Restart", Events::GAMERESTART},
    {"Button_MainMenu", Events::MAINMENU},
    {"Button_BackToStart", Events::BACKTOSTART},
    {"Button_Next", Events::GAMENEXT},
    {"Button_Start", Events::GAMESTART},
    {"Button_Quit", Events::GAMEQUIT},
    {"Button_More", Events::GAMEMORE},
    {"Button_Rate", Events::GAMERATE},
}};

inline constexpr const char* kLevelScene = "LegacyLevel";

// Registers the scenes; safe to call more than once.
void registerLegacyScenes();
// How many times "LegacyLevel" has been built in this process.
int levelBuilds();

}  // namespace legacytest
