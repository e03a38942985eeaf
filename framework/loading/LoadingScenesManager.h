#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AsyncLoad;
}

// The way back to the lobby and the reload of the current scene, both at once.
class LoadingScenesManager {
public:
    static LoadingScenesManager& GetInstance();
    static inline std::unique_ptr<LoadingScenesManager> instance;

    static inline const std::string s_LoadingScene = "Loading";
    static inline const std::string s_MenuScene = "Menu";
    static inline const std::string s_StartScene = "Start";

    void LoadStartScene();
    // A retry: the active scene again, by its name.
    void ReloadNowScene();

    // The older flow; nothing calls these.
    void LoadGameScene();
    void OnGameMainMenu();
    void QuitGame();

    std::shared_ptr<engine::AsyncLoad> newao;
    std::function<void()> asyncLoadCompleteCallBack;
};
