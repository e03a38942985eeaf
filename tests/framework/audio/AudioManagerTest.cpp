/*
 * Runs the lobby scene and judges the audio manager by the plays the audio system has recorded and
 * by the state of the music source. The repeat guard depends on simulated time, so the effect
 * tests place their plays a counted number of frames around its clears. The sound and music
 * switches come from the saved archive, which those tests write first.
 */
#include <gtest/gtest.h>

#include "engine/media/AudioSource.h"
#include "engine/media/AudioSystem.h"
#include "engine/core/Time.h"
#include "framework/save/ArchiveData.h"
#include "framework/audio/AudioManager.h"
#include "support/Sim.h"

namespace {

// The lobby scene, whose audio manager plays the interface sounds.
class Audio : public ::testing::Test {
protected:
    static sim::SimOptions lobby() {
        sim::SimOptions options;
        options.scene = "Start";
        return options;
    }
    sim::Sim sim{lobby()};
    // Looked up at each call, so a test that loads the lobby again does not hold a manager from
    // before the load.
    AudioManager& audio() { return *AudioManager::instance; }
    int clicks() { return engine::AudioSystem::get().count("Sound_Button"); }
    engine::AudioSource& musicSource() {
        return *sim.find("AudioManager")->findDeep("AudioSource_Music")->getComponent<engine::AudioSource>();
    }
};

TEST_F(Audio, TheSameEffectPlaysOnceWithinAGuardPeriod) {
    ASSERT_TRUE(AudioManager::instance);
    // The plays fall at frames 1, 6 and 31. Frame 6 is held back by the guard, and frame 31 comes
    // just after the clear near frame 30.
    sim.frames(1);
    audio().PlayEffect(SoundType::Sound_Button);
    sim.frames(5);
    audio().PlayEffect(SoundType::Sound_Button);
    EXPECT_EQ(clicks(), 1);
    // The guard clears at a fixed pace: 0.5 s after its last clear, not after the last play.
    sim.frames(25);
    audio().PlayEffect(SoundType::Sound_Button);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(Audio, TwoClicksAPeriodApartEachPlayWhenAClearFallsBetween) {
    sim.frames(27);  // the guard clears at about 30 frames
    audio().PlayEffect(SoundType::Sound_Button);
    // Now at frame 33, only six frames after the last click, but the clear near frame 30 lies
    // between them.
    sim.frames(6);
    audio().PlayEffect(SoundType::Sound_Button);
    EXPECT_EQ(clicks(), 2);
    // More than half a second plus a frame after a play, a click always plays.
    sim.frames(31);
    audio().PlayEffect(SoundType::Sound_Button);
    EXPECT_EQ(clicks(), 3);
}

TEST_F(Audio, DifferentEffectsReplaceTheRememberedOne) {
    sim.frames(1);
    audio().PlayEffect(SoundType::Sound_Button);
    // The guard remembers a single effect, so this one displaces the button sound, which may then
    // play again with no time passing.
    audio().PlayEffect(SoundType::Sound_HeadShoot);
    audio().PlayEffect("Sound_Button");
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(engine::AudioSystem::get().count("Sound_HeadShoot"), 1);
    EXPECT_TRUE(engine::AudioSystem::get().last()->oneShot);
}

TEST_F(Audio, AtTimeScaleZeroTheGuardHoldsUntilAnotherEffectPlays) {
    sim.frames(1);
    audio().PlayEffect(SoundType::Sound_Button);
    engine::Time::setTimeScale(0.f);
    // At normal speed 120 frames would span about four clears; with time stopped, none comes.
    sim.frames(120);
    audio().PlayEffect(SoundType::Sound_Button);
    EXPECT_EQ(clicks(), 1);
    audio().PlayEffect(SoundType::Sound_HeadShoot);
    audio().PlayEffect(SoundType::Sound_Button);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(Audio, WithSoundSwitchedOffNoEffectPlays) {
    ArchiveData::GetInstance().SetSoundIsOn(false);
    audio().isSoundVolumeOn(true);  // the written value is ignored: the archive decides
    EXPECT_FALSE(audio().isSoundVolumeOn());
    EXPECT_EQ(audio().GetSourcesVolume(), 0.f);
    audio().PlayEffect(SoundType::Sound_Button);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(Audio, TheSwitchesAreReadFromTheArchiveWhenTheLobbyOpens) {
    ArchiveData::GetInstance().SetMusicIsOn(false);
    sim.load("Start");
    EXPECT_FALSE(audio().isMusicVolumeOn());
    EXPECT_TRUE(audio().isSoundVolumeOn());
    EXPECT_EQ(musicSource().volume(), 0.f);
}

TEST_F(Audio, BackgroundMusicIsNotRestartedWhileItPlays) {
    audio().PlayBackGroundMusic(MusicType::Music_MainInterface);
    sim.seconds(2.f);
    audio().PlayBackGroundMusic(MusicType::Music_MainInterface);
    EXPECT_EQ(engine::AudioSystem::get().count("Music_MainInterface"), 1);
    // Two seconds have passed, so a position above 1.9 shows that the second request did not
    // rewind the clip.
    EXPECT_GT(musicSource().time(), 1.9f);
    EXPECT_TRUE(musicSource().loop());

    audio().PlayBackGroundMusic(MusicType::Music_InGame, false);
    EXPECT_EQ(musicSource().clip()->name, "Music_InGame");
    EXPECT_FALSE(musicSource().loop());

    // Stopping also mutes the source, so the next request has to undo both. It names the same
    // clip, which may start again because it is no longer playing.
    audio().StopPlayGameingMusic();
    EXPECT_FALSE(musicSource().isPlaying());
    EXPECT_TRUE(musicSource().mute());
    audio().PlayBackGroundMusic(MusicType::Music_InGame);  // unmutes and starts again
    EXPECT_TRUE(musicSource().isPlaying());
    EXPECT_FALSE(musicSource().mute());
}

TEST_F(Audio, AClipThatWasNeverLoadedIsLoggedAndNotPlayed) {
    audio().PlayEffect("Sound_Missing");
    EXPECT_TRUE(sim.logged("no clip named \"Sound_Missing\""));
    // The list covers the whole run, so the lobby itself must not have started a sound by this
    // point either.
    EXPECT_TRUE(engine::AudioSystem::get().plays().empty());
}

}  // namespace
