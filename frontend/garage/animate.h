#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AnimationClip.h"

namespace engine {
class Object;
}

// A showroom rider that loops a punch, a wheelie and a kick, a second apart, and goes back to its
// start when it reaches a respawn trigger.
class animate : public engine::Component {
public:
    engine::AnimationClip punch, kick, onewheeling;
    // The model with the clip player.
    engine::Ref<engine::Object> player;
    // Two shadows: the menu model swaps them while it does its stunt.
    engine::Ref<engine::Object> shadow, realShadow;
    bool startAnimation = false;
    // Mirror the model.
    bool flip = false;
    glm::vec3 startingPosition{0.f};

    void punching();
    void onewheelingon();
    void kicking();

    static constexpr float kPause = 1.f;
    static constexpr const char* kMenuStunt = "stunt2";

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    void play(const engine::AnimationClip& clip) const;
    engine::Transform& root() const;
};
