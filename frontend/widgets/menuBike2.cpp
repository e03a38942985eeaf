/*
 * Starts the rider's clip once, then each frame turns the wheels that are set and brings the
 * engine sound in line with the stored SoundOff value.
 */
#include "frontend/widgets/menuBike2.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"

namespace {
const engine::StaticReset resetMenuBike2{[] { menuBike2::count = 0; }};
}

void menuBike2::onStart() {
    applySound();
    count = 0;
    if (!childplayer) return;
    auto* animation = childplayer->getComponent<engine::Animation>();
    // Without the clip no speed is set and nothing plays.
    if (!animation || !animation->hasClip(race)) return;
    animation->state(race)->speed = kRaceSpeed;
    animation->play(race, engine::Animation::PlayMode::StopAll);
}

void menuBike2::onFrame() {
    applySound();
    // A frame of 0.02 s turns each wheel by 8 degrees.
    const float turn = kWheelDegreesPerSecond * engine::Time::deltaTime();
    for (const engine::Ref<engine::Object>* wheel : {&wheelFL, &wheelRL})
        if (*wheel) (*wheel)->transform().rotate({0.f, 0.f, turn});
}

void menuBike2::applySound() {
    auto* engineSound = getComponent<engine::AudioSource>();
    if (!engineSound) return;
    // Any value but 0 pauses the sound; play is called only when it is not already playing.
    if (engine::App::current().store().getInt("SoundOff", 0) != 0) engineSound->pause();
    else if (!engineSound->isPlaying()) engineSound->play();
}
