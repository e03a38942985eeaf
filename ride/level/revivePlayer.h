#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

class endlessmodeGraphics;
class heliMissileShoot;
class Rocketshoot;
class weaponAI;

// The revive, on the player's bike root: a helmet from the revive offer (or one gained in its
// bundle panel) puts the rider back on the road twenty metres ahead with the rivals far behind;
// without a helmet the bundle panel opens and holds the count, and closing it ends the game.
class revivePlayer : public engine::Component {
public:
    static constexpr float kAhead = 20.f;
    static constexpr float kRivalsBehind = 200.f;
    static constexpr float kLeftRivalX = 0.95f;
    static constexpr float kRightRivalX = 4.7f;
    static constexpr float kFollowAfter = 2.5f;

    // Holds the countdown while the bundle panel is open. Defined beside its reset.
    static bool stopTimer;

    engine::Ref<heliMissileShoot> heliMissileScript;
    engine::Ref<weaponAI> weaponAIScript;
    engine::Ref<endlessmodeGraphics> gameOverMode;
    engine::Ref<engine::Object> leftBike, rightBike;  // the rivals' roots
    engine::Ref<engine::Object> MainCamera;
    engine::Ref<engine::Object> cameraview;  // what the chase camera follows while riding
    engine::Ref<engine::Object> reviveCanvas;
    engine::Ref<engine::Object> bundlePanel;
    engine::Ref<Rocketshoot> jeepControls;
    engine::Ref<engine::Object> player;  // this bike's rider model

    // The revive button: a helmet revives; without one the bundle panel opens.
    void revival();
    // Revives; also the reward of a helmet gained in the ride.
    void reStartPlayer();
    // The bundle panel's close button: the game is over.
    void closeBundleFtn();
    void startFollow();

private:
    void onCreate() override;
    void onStart() override;

    void placeRival(const engine::Ref<engine::Object>& rival, float x, float behind, bool follow) const;
};
