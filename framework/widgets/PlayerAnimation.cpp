/*
 * Registers the play methods under string names and sends each request to the rider's animator
 * through one helper. The animator is fetched once at start, and requests made before that leave
 * the model alone.
 */
#include "framework/widgets/PlayerAnimation.h"

#include "engine/media/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void PlayerAnimation::onCreate() {
    method("Ride", &PlayerAnimation::Ride);
    method("LeftTurn", &PlayerAnimation::LeftTurn);
    method("RightTurn", &PlayerAnimation::RightTurn);
    method("Win", &PlayerAnimation::Win);
    method("LeftKick", &PlayerAnimation::LeftKick);
    method("RightKick", &PlayerAnimation::RightKick);
    method("LeftHandHit", &PlayerAnimation::LeftHandHit);
    method("RightHandHit", &PlayerAnimation::RightHandHit);
    method("LeftTurn2", &PlayerAnimation::LeftTurn2);
    method("RightTurn2", &PlayerAnimation::RightTurn2);
    method("FirstWheelUp", &PlayerAnimation::FirstWheelUp);
    method("BackWheelUp", &PlayerAnimation::BackWheelUp);
    method("StartBike", &PlayerAnimation::StartBike);
    method("Win2", &PlayerAnimation::Win2);
}

void PlayerAnimation::onStart() {
    // goBikePlayer has to be set before this runs, since the animator is not looked up again.
    if (goBikePlayer) animBikePlayer = goBikePlayer->getComponent<engine::Animator>();
}

void PlayerAnimation::Ride() {
    play("ride");
    // This is the only play method that also writes to the label.
    if (txtAnimationName) txtAnimationName->setText("Ride");
}

void PlayerAnimation::play(std::string_view state) {
    // Every play method ends here, so this one check covers a missing animator for all of them.
    if (animBikePlayer) animBikePlayer->crossFade(state, 1.f);
}
