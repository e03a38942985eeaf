#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Slider;
class Text;
}  // namespace engine

class heavyBikeTurns;

// The ride HUD: a health bar fed by the rider's hits against its crash limit, the speed in Km/h
// and the metres left to the finish. It also puts the level's finish line at its place on the
// road and publishes the metres left for the jeep and its rockets.
class playerHealthBar : public engine::Component {
public:
    // Metres left to the finish, refreshed every frame.
    static inline float Remainingdistance = 0.f;

    engine::Ref<engine::Object> barLine;  // shown while riding normally
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> distanceText;
    // The bike in the scene; at the start, the rider model its bike body made.
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Slider> healthSlider;
    int counter = 0;
    int tempHealth = 4;
    bool playerDeath = false;
    std::string gameOver;
    float levelClearLoc = 0.f;
    float distance = 0.f;
    std::string distanceRemained;
    bool levelClear = false;
    engine::Ref<engine::Object> levelClearTransform;  // the finish line
    bool ramp = false;
    bool jump = false;
    float speed = 0.f;
    float speedMul = 1.f;
    int crashAttackCount = 6;
    engine::Ref<heavyBikeTurns> heavyBikeTurnsScript;

    // World z of the finish line by real level; entry 0 and those past 16 are never reached.
    static constexpr std::array<float, 20> kFinishZ = {0.f,   -300.f, -250.f, -200.f, -150.f, -100.f, -50.f,
                                                       -410.f, 200.f, 250.f,  300.f,  350.f,  450.f,  550.f,
                                                       650.f, 750.f,  750.f,  750.f,  800.f,  800.f};
    // Where the finish line stands across and above the road.
    static constexpr float kFinishX = 2.85f;
    static constexpr float kFinishY = -0.075f;

    // The finish z of the current real level.
    float GetTargetPosition() const;
    void SetHealthVal(int health);
    void UpdateDistance();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void showBarLine(bool shown);
};
