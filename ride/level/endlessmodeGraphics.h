#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// The level canvas on the ride's interface root (the object "graphics"): it holds the level state
// that every gameplay component of the ride reads, and the revive and game-over entries the rider
// calls. Only the level start is here so far; the panels, pause and the level's ending come with
// the level flow.
class endlessmodeGraphics : public engine::Component {
public:
    static inline engine::Ref<endlessmodeGraphics> instance;
    // "Idle", "Pause", "Revival", "GameOver" or "LevelComplete"; keeps its value between rides.
    static inline std::string gameMode;
    static inline int crashedOpponent = 0;

    // The player's bike in the scene; at the level start, the rider model it made.
    engine::Ref<engine::Object> player;
    bool started = false;
    bool death = false;
    bool levelClear = false;
    int chances = 3;
    int levelNumber = 0;
    int realLevel = 0;

    // The rider entered "Revival": the revive offer opens here.
    void revivePlayer();
    // The ride ended without a revival.
    void gameOverFtn();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
};
