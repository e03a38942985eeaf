/*
 * Moves a prize tile within its strip and plays its tick, working in local positions so that the
 * strip's own travel does not disturb them.
 */
#include "frontend/rewards/spinChild.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"

void spinChild::onCreate() {
    startingPos = transform().localPosition();
    if (engine::App::current().store().getInt("SoundOff", 0) != 0)
        if (auto* tick = getComponent<engine::AudioSource>()) tick->setEnabled(false);
}

void spinChild::reset() { transform().setLocalPosition(startingPos); }

void spinChild::onTriggerEnter(engine::Collider& other) {
    const std::string& name = other.object().name();
    if (name == "reset") {
        // Adding the length, instead of setting a fixed place, keeps the spacing between tiles:
        // one at -10 goes to 23.
        transform().setLocalPosition(transform().localPosition() + glm::vec3(kStripLength, 0.f, 0.f));
    } else if (name == "soundTrigger") {
        if (auto* tick = getComponent<engine::AudioSource>(); tick && tick->isActiveAndEnabled()) tick->playOneShot(tringSound);
    }
}
