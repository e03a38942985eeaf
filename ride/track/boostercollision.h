#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace engine {
class CameraEffect;
class Object;
}  // namespace engine
class PhycamViews;

// A consumable pickup on the road; its kind comes from its object name ("boost pickup", "ammo",
// "shield", "Clock", "life pickup", "missile"). Passed or taken, it jumps ahead by its level's
// spacing. The boost pickup also runs the boost that a boost charge buys.
class boostercollision : public engine::Component {
public:
    std::array<float, 4> xAxisLanes{};
    engine::Ref<engine::Object> player;  // the rider model
    engine::AudioClip audioSound;
    engine::Ref<PhycamViews> mainCamera;
    engine::Ref<engine::CameraEffect> motionBlurScript;
    float distance = 2000.f;
    bool heliLevels = false;
    bool once = true;
    float updatedValue = 0.f;

    // How far ahead a pickup named `name` jumps on real level `realLevel`.
    static float spacing(int realLevel, const std::string& name);

    void startBoost();
    void boostOff();
    void reset();
    // Reads "boosts" into the gauge's scale and adds a step to the gauge.
    void boostCollection();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    void moveAhead();
    void grant(const char* key, int amount);
};
