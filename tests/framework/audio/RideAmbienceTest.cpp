/*
 * Builds a small scene around one ambience player, lets simulated time pass and counts the clips
 * the audio system recorded. The scene is registered before the simulation loads it by name.
 */
#include <gtest/gtest.h>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "framework/audio/RandomBgManager.h"
#include "support/Sim.h"

namespace {

// A ride-like scene with one ambience player; `withClips` false leaves both lists empty.
void registerAmbienceScene(const char* name, bool withClips) {
    // The builder runs later, when the scene is loaded, so it keeps its own copy of the flag.
    engine::SceneManager::registerScene(name, [withClips] {
        auto o = engine::Object::create("Ambience");
        // Leaves the ambience player as the one thing in this scene that can start a clip.
        o->addComponent<engine::AudioSource>().setPlayOnAwake(false);
        auto& ambience = o->addComponent<RandomBgManager>();
        if (withClips) {
            // The two lists hold different clips, so a count by name tells the opening sound from
            // a repeat.
            ambience.firstSound = {engine::Resources::get<engine::AudioClip>("Music/Music_InGame")};
            ambience.sound = {engine::Resources::get<engine::AudioClip>("Music/Music_MainInterface")};
        }
        engine::spawn(std::move(o));
    });
}

TEST(RideAmbience, StartsWithAFirstClipAndPlaysNoRepeatOutsideARide) {
    registerAmbienceScene("AmbienceWithClips", true);
    sim::Sim sim;
    sim.load("AmbienceWithClips");
    sim.frames(1);
    EXPECT_EQ(engine::AudioSystem::get().count("Music_InGame"), 1);
    // Long enough for two 30 s repeats to come due.
    sim.seconds(61.f);
    // Without a level-scene controller in its ride state, the 30 s repeats stay silent.
    EXPECT_EQ(engine::AudioSystem::get().count("Music_MainInterface"), 0);
}

TEST(RideAmbience, EmptyClipListsPlayNothing) {
    registerAmbienceScene("AmbienceWithoutClips", false);
    sim::Sim sim;
    sim.load("AmbienceWithoutClips");
    sim.seconds(31.f);
    EXPECT_TRUE(engine::AudioSystem::get().plays().empty());
}

}  // namespace
