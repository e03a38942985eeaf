#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/startup/GameConfig.h"

// The older flow's controller: it answers the integer events of scene buttons and the Escape key.
// One per run: Instance finds it or makes it on an object of its own kept across scene loads, and
// a second one removes its object as it is made.
class GameLogic : public engine::Component {
public:
    static inline const std::string s_LoadingScene = "Loading";
    static inline const std::string s_MenuScene = "Menu";
    static inline const std::string s_StartScene = "ab";
    static inline const std::string s_iOSId = GameConfig::s_iOSId;
    static inline const char* const kHolderName = "GameLogicContainer";

    static inline engine::Ref<GameLogic> _logic;
    static GameLogic& Instance();

    void OnInterstitialClosed();

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    void restartGame();
    void toMainMenu();
    void backToStart();
    void nextGame();
    // Back to the lobby, saying the menu is where the older flow goes on.
    void mainMenuStep();
    void onEscape();
};
