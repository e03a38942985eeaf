/*
 * Loops three clips through delayed calls by name: onFrame plays the first, each called method
 * plays the next and books its successor, and the last one raises startAnimation so that the next
 * frame begins again. The same frame handler keeps the topmost object free of roll and swaps the
 * menu model's shadows.
 */
#include "frontend/garage/animate.h"

#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/physics/Collider.h"

void animate::onCreate() {
    // These names must match the strings given to invoke below.
    method("punching", &animate::punching);
    method("onewheelingon", &animate::onewheelingon);
    method("kicking", &animate::kicking);
}

engine::Transform& animate::root() const {
    engine::Object* top = &object();
    while (top->parent()) top = top->parent();
    return top->transform();
}

void animate::onStart() {
    startAnimation = true;
    startingPosition = root().position();
    if (flip && player) {
        glm::vec3 scale = player->transform().localScale();
        scale.x = -scale.x;
        player->transform().setLocalScale(scale);
    }
}

void animate::play(const engine::AnimationClip& clip) const {
    if (!player) return;
    if (auto* clips = player->getComponent<engine::Animation>()) clips->play(clip.name);
}

void animate::onFrame() {
    engine::Transform& top = root();
    const glm::vec3 angles = top.eulerAngles();
    if (angles.z != 0.f) top.setEulerAngles({angles.x, angles.y, 0.f});
    if (startAnimation) {
        play(punch);
        // The delay covers the clip and the pause: a 2 second punch is followed after 3 seconds.
        invoke("punching", punch.length + kPause);
        // Without this, every frame would start another chain.
        startAnimation = false;
    }
    if (player && player->name().find("menu") != std::string::npos) {
        const auto* clips = player->getComponent<engine::Animation>();
        const bool stunt = clips && clips->isPlaying(kMenuStunt);
        if (shadow) shadow->setActive(!stunt);
        if (realShadow) realShadow->setActive(stunt);
    }
}

void animate::punching() {
    // Each of these methods is named after the clip that has just ended, not the one it plays.
    play(onewheeling);
    invoke("onewheelingon", onewheeling.length + kPause);
}

void animate::onewheelingon() {
    play(kick);
    invoke("kicking", kick.length + kPause);
}

void animate::kicking() { startAnimation = true; }

void animate::onTriggerEnter(engine::Collider& other) {
    if (other.object().name().find("respawn") == std::string::npos) return;
    if (engine::Object* parent = object().parent()) parent->transform().setPosition(startingPosition);
}
