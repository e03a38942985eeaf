/*
 * Plays the run clip and, through a delayed call, hands over to mount, which parents the biker to
 * the bike.
 */
#include "frontend/widgets/runing.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"

// Registers the name that onStart passes to invoke.
void runing::onCreate() { method("mount", &runing::mount); }

void runing::onStart() {
    auto* animation = getComponent<engine::Animation>();
    if (!animation || !animation->hasClip(race1)) return;
    animation->play(race1, engine::Animation::PlayMode::StopAll);
    // A clip of 2 s mounts after 2.25 s.
    invoke("mount", animation->state(race1)->length() + kMountDelay);
}

void runing::mount() {
    if (!biker || !bike) return;
    biker->transform().setParent(&bike->transform());
    if (auto* ride = bike->getComponent<engine::Animation>()) ride->play(kRideClip, engine::Animation::PlayMode::StopAll);
}
