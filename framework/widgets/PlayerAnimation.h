/*
 * Offers one-line methods that each hand a fixed state name to a shared private helper. onCreate
 * registers them by name, and onStart supplies the animator the helper needs.
 */
#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Object;
class Text;
}  // namespace engine

// A test panel whose buttons play the rider model's animation states.
class PlayerAnimation : public engine::Component {
public:
    // Optional: Ride skips the label when it is unset.
    engine::Ref<engine::Text> txtAnimationName;
    engine::Ref<engine::Object> goBikePlayer;

    void Ride();
    void LeftTurn() { play("turnleft"); }
    void RightTurn() { play("turnright"); }
    void Win() { play("win"); }
    void LeftKick() { play("leftkick"); }
    void RightKick() { play("rightkick"); }
    void LeftHandHit() { play("lefthandhit"); }
    void RightHandHit() { play("righthandhit"); }
    // The word order matters: LeftTurn asks for "turnleft" and this one for "leftturn", which are
    // two different state names.
    void LeftTurn2() { play("leftturn"); }
    void RightTurn2() { play("rightturn"); }
    void FirstWheelUp() { play("firstwheelup"); }
    void BackWheelUp() { play("backwheelup"); }
    void StartBike() { play("startbike"); }
    void Win2() { play("win2"); }

private:
    void onCreate() override;
    void onStart() override;
    void play(std::string_view state);

    // Empty until onStart, and afterwards too if goBikePlayer is unset or has no Animator.
    engine::Ref<engine::Animator> animBikePlayer;
};
