#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The ride scene's marker: its coarse state, the level it reports to the persistent root, the
// sensitivity re-announced at ride start, and the hooks of a cleared level. Absent in the lobby.
class GameController : public engine::Component {
public:
    enum class GameStatu { NONE = 0, PENDING = 1, INGAME = 2, FAILD = 3, SUCCESS = 4, PAUSED = 5, INIT = 6 };

    static inline engine::Ref<GameController> instance;

    GameStatu CurState() const { return curStatu; }
    void SetGameStatu(GameStatu s) { curStatu = s; }
    int GetCurrentLevel() const { return level; }

    // One more cleared level in this run of the application.
    void GameEndAdsDeal();
    // The rating prompt on every fourth cleared level, unless the player has answered it.
    void RateUsDeal();
    void OnFinish(bool success);
    engine::Routine ShowRateDelay(float time);
    engine::Routine DelayTimeCallBack(float time, std::function<void()> callBack);
    void AudioSourcesMusicChanged() {}

    int reward = 0;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onDestroy() override;

    GameStatu curStatu = GameStatu::NONE;
    int level = 0;
};
