#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

class endlessmodeGraphics;
class jeepControl;
class PhycamViews;

// The finish of a ride, on the bike root: the bike crossing the finish trigger or passing one metre
// beyond the finish point ends the level once. A met objective starts the level-clear sequence
// (finish view, then the level-complete ending); a missed one (the jeep still running, mission cars
// left) makes the rider brake into the game over, with no revive offer.
class desertTrack : public engine::Component {
public:
    engine::Ref<endlessmodeGraphics> levelClearMode;
    engine::Ref<engine::Object> player;  // the level canvas's player, taken at the start
    engine::Ref<PhycamViews> mainCamera;
    engine::Ref<jeepControl> jeep;
    engine::Ref<engine::Object> levelClearObject;  // its world z is the finish line
    engine::Ref<engine::Object> childPlayer;       // the rider model
    float distance = 0.f;
    bool playOnce = true;

    // Finish views, in the order a draw indexes them.
    static constexpr int kFinishViews[] = {15, 20, 19};

    void levelclear();
    void gameOver();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    void handleFinish();
    bool objectiveMet(int realLevel) const;
};
