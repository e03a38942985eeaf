/*
 * Checks sound playback without listening to it: sources advance their clips on real time, and
 * each play is entered in a shared record that tests read back. A source carries one main clip and
 * any number of overlapping one-shots, and its loudness is combined with the listener's volume,
 * mute and pause. Tests spawn a source, start it, step frames of 1/60 s, and compare positions,
 * records or the text shown on screen. Frame counts stop just before or after a clip's end, so
 * rounding at the exact boundary does not matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/Sim.h"

namespace engine {
namespace {

// Sources are given the address of a clip, so these live at namespace scope and outlast each
// test's scene. At 60 frames a second they last 30 and 120 frames.
const AudioClip kShort{"Sound_Button", 0.5f};
const AudioClip kMusic{"Music_InGame", 2.f};

class AudioTest : public ::testing::Test {
protected:
    // A source on its own object, in the running scene; playOnAwake off unless asked.
    AudioSource& spawnSource(const std::string& name, const AudioClip* clip = nullptr, bool playOnAwake = false) {
        auto object = Object::create(name);
        auto& source = object->addComponent<AudioSource>();
        // Set before spawn, because spawning enables the source and that is when playOnAwake acts.
        source.setPlayOnAwake(playOnAwake);
        if (clip) source.setClip(clip);
        spawn(std::move(object));
        return source;
    }
    AudioSystem& audio() { return AudioSystem::get(); }

    sim::Sim sim;
};

TEST_F(AudioTest, OneShotIsRecordedWithItsVolumeScaleAndTimes) {
    AudioSource& source = spawnSource("AudioSource_Sound");
    source.setVolume(0.5f);
    sim.frames(30);
    Time::setTimeScale(0.5f);
    sim.frames(30);
    source.playOneShot(kShort, 0.8f);

    ASSERT_EQ(audio().count("Sound_Button"), 1);
    const AudioPlay& play = *audio().last();
    EXPECT_EQ(play.source, "AudioSource_Sound");
    EXPECT_TRUE(play.oneShot);
    EXPECT_FLOAT_EQ(play.volume, 0.4f);
    EXPECT_FLOAT_EQ(play.audible, 0.4f);
    EXPECT_NEAR(play.realTime, 1.f, 1e-4);
    // Both clocks gain 0.5 s in the first 30 frames. In the next 30 real time gains another 0.5
    // but game time 0.25, giving 1 and 0.75. The volume recorded above is 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(play.gameTime, 0.75f, 1e-4);
    EXPECT_TRUE(source.isPlaying());
    // isPlaying() counts one-shots as well, while isClipPlaying() looks at the main clip alone.
    EXPECT_FALSE(source.isClipPlaying());
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& source = spawnSource("Sfx", &kMusic);
    source.play();
    source.playOneShot(kShort);
    sim.frames(10);
    source.playOneShot(kShort);
    EXPECT_EQ(source.oneShotsPlaying().size(), 2u);
    // The first shot ends at frame 30 and the second, started at frame 10, at frame 40. This stops
    // at frame 35.
    sim.frames(25);  // the first shot is over, the second still sounds
    EXPECT_EQ(source.oneShotsPlaying().size(), 1u);
    EXPECT_TRUE(source.isClipPlaying());
    EXPECT_EQ(audio().plays().size(), 3u);
}

TEST_F(AudioTest, NonLoopingClipStopsAtItsLengthOnRealTime) {
    AudioSource& source = spawnSource("Music", &kShort);
    Time::setTimeScale(0.f);  // a paused game does not hold the sound back
    source.play();
    // One frame short of the 30 that the clip lasts; two more take it past the end, where the
    // position returns to 0.
    sim.frames(29);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 29.f / 60.f, 1e-4);
    sim.frames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.f);
}

TEST_F(AudioTest, LoopingClipWrapsAndKeepsPlaying) {
    AudioSource& source = spawnSource("Music", &kShort);
    source.setLoop(true);
    source.play();
    sim.frames(45);
    EXPECT_TRUE(source.isPlaying());
    // 45 frames are 0.75 s, which wraps once around the 0.5 s clip to 0.25.
    EXPECT_NEAR(source.time(), 0.25f, 1e-3);
    EXPECT_EQ(audio().count("Sound_Button"), 1);  // wrapping is not a new play
}

TEST_F(AudioTest, PitchSpeedsPlaybackUp) {
    AudioSource& source = spawnSource("Engine", &kShort);
    source.setPitch(2.f);
    source.play();
    // At pitch 2 the 30-frame clip lasts 15 frames, so it still sounds at 14 and is over at 16.
    sim.frames(14);
    EXPECT_TRUE(source.isPlaying());
    sim.frames(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
    AudioSource& source = spawnSource("Music", &kShort);
    source.play();
    sim.frames(15);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    sim.frames(120);
    EXPECT_NEAR(source.time(), 0.25f, 1e-3);
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    // 15 frames before the pause and 14 after make 29 of 30. The 120 paused frames count for
    // nothing.
    sim.frames(14);
    EXPECT_TRUE(source.isPlaying());
    sim.frames(2);
    EXPECT_FALSE(source.isPlaying());
    // Resuming is not a new play, so the record keeps its single entry.
    EXPECT_EQ(audio().count("Sound_Button"), 1);
}

// The listener's pause holds every source, also one started during it, and keeps a source's own
// pause when it ends.
TEST_F(AudioTest, TheListenersPauseHoldsEverySourceAndKeepsTheirOwnPauses) {
    AudioSource& music = spawnSource("Music", &kMusic);
    AudioSource& own = spawnSource("Sfx", &kMusic);
    music.play();
    own.play();
    sim.frames(30);
    own.pause();
    AudioListener::pause = true;
    AudioSource& late = spawnSource("Late", &kShort);
    // A play under the listener's pause is accepted and recorded, with an audible volume of 0, and
    // waits at position 0 until the pause ends.
    late.play();
    sim.frames(120);
    for (const AudioSource* s : {&music, &own, &late}) {
        EXPECT_FALSE(s->isPlaying()) << s->name();
        EXPECT_TRUE(s->isPaused()) << s->name();
        EXPECT_EQ(s->audibleVolume(), 0.f) << s->name();
    }
    EXPECT_EQ(audio().last()->audible, 0.f);
    EXPECT_NEAR(music.time(), 0.5f, 1e-3);
    EXPECT_EQ(late.time(), 0.f);
    std::ostringstream shown;
    audio().describe(shown);
    EXPECT_EQ(shown.str(), "audio: paused\n  nothing playing\n");

    AudioListener::pause = false;
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(late.isPlaying());
    // This source was paused by its own call, which ending the listener's pause must not undo.
    EXPECT_TRUE(own.isPaused());
    sim.frames(30);
    // 30 frames before the pause and 30 after it make 1 s; the time between left the position
    // alone.
    EXPECT_NEAR(music.time(), 1.f, 1e-3);
}

TEST_F(AudioTest, PlayRestartsAndStopSilencesOneShotsToo) {
    AudioSource& source = spawnSource("Music", &kMusic);
    source.play();
    sim.frames(30);
    source.play();
    EXPECT_EQ(source.time(), 0.f);
    source.playOneShot(kShort);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.oneShotsPlaying().empty());
    // Restarting a clip that is already playing counts as a second play.
    EXPECT_EQ(audio().count("Music_InGame"), 2);
}

struct LevelCase {
    const char* what;
    float volume;
    bool mute;
    float listener;
    float audible;
};

// Audible volume is the source's volume, held to at most 1, times the listener's, or 0 when muted.
// For example, 0.6 * 0.5 gives 0.3, and the half-scale one-shot below then gives 0.15.
TEST_F(AudioTest, MuteVolumeAndListenerVolumeShowInTheRecord) {
    const LevelCase cases[] = {
        {"full", 1.f, false, 1.f, 1.f},
        {"half volume", 0.5f, false, 1.f, 0.5f},
        {"muted", 0.7f, true, 1.f, 0.f},
        {"listener off", 1.f, false, 0.f, 0.f},
        {"listener half", 0.6f, false, 0.5f, 0.3f},
        {"volume above 1 is kept at 1", 3.f, false, 1.f, 1.f},
    };
    AudioSource& source = spawnSource("Sfx", &kShort);
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        source.setVolume(c.volume);
        source.setMute(c.mute);
        AudioListener::volume = c.listener;
        source.play();
        const AudioPlay& play = *audio().last();
        EXPECT_EQ(play.muted, c.mute);
        EXPECT_FLOAT_EQ(play.listenerVolume, c.listener);
        EXPECT_FLOAT_EQ(play.audible, c.audible);
        EXPECT_FLOAT_EQ(source.audibleVolume(), c.audible);
        source.playOneShot(kShort, 0.5f);
        // The one-shot has added a record of its own, so last() is asked again rather than reusing
        // the reference taken above.
        EXPECT_FLOAT_EQ(audio().last()->audible, c.audible * 0.5f);
    }
}

TEST_F(AudioTest, PlayOnAwakePlaysWheneverTheSourceIsEnabled) {
    AudioSource& source = spawnSource("RaceSound", &kMusic, true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(audio().count("Music_InGame"), 1);

    source.object().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.object().setActive(true);
    EXPECT_TRUE(source.isPlaying());

    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.setEnabled(true);
    // One play each from spawning, activating the object again and enabling the component again.
    EXPECT_EQ(audio().count("Music_InGame"), 3);

    AudioSource& quiet = spawnSource("Quiet", &kMusic, false);
    quiet.object().setActive(false);
    quiet.object().setActive(true);
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioTest, DisabledSourceRefusesToPlay) {
    AudioSource& source = spawnSource("Sfx", &kShort);
    source.setEnabled(false);
    source.play();
    source.playOneShot(kShort);
    EXPECT_FALSE(source.isPlaying());
    // A refused play leaves no record, just a message in the log.
    EXPECT_TRUE(audio().plays().empty());
    EXPECT_TRUE(Log::contains("is disabled"));
}

TEST_F(AudioTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& source = spawnSource("Music", &kMusic);
    source.play();
    // Setting the same clip must not interrupt it, so code may assign a clip repeatedly without
    // restarting the sound.
    source.setClip(&kMusic);  // the same clip: nothing changes
    EXPECT_TRUE(source.isPlaying());
    source.setClip(&kShort);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip()->name, "Sound_Button");
}

TEST_F(AudioTest, InstantiatedCopyKeepsSettingsButNotPlayback) {
    AudioSource& source = spawnSource("Music", &kMusic);
    source.setVolume(0.3f);
    source.setLoop(true);
    source.play();
    Object& copy = instantiate(source.object());
    auto* twin = copy.getComponent<AudioSource>();
    ASSERT_NE(twin, nullptr);
    EXPECT_FLOAT_EQ(twin->volume(), 0.3f);
    EXPECT_TRUE(twin->loop());
    EXPECT_FALSE(twin->isPlaying());
    twin->play();
    sim.frames(1);
    // The original went on playing while it was copied, so with the twin started two sounds are
    // heard.
    EXPECT_EQ(audio().playing().size(), 2u);
}

TEST_F(AudioTest, ShowListsWhatIsPlayingNow) {
    AudioSource& idle = spawnSource("Idle");
    EXPECT_NE(sim.screen().find("audio:\n  nothing playing"), std::string::npos) << sim.screen();
    idle.setEnabled(false);
    AudioSource& music = spawnSource("AudioSource_Music", &kMusic);
    music.setLoop(true);
    music.play();
    AudioSource& sound = spawnSource("AudioSource_Sound");
    sound.setMute(true);
    sound.playOneShot(kShort);
    // Sources keep their own volume of 1. The 0.5 listed beside the music below is the product
    // with the listener's volume.
    AudioListener::volume = 0.5f;
    const std::string screen = sim.screen();
    EXPECT_NE(screen.find("audio: listener volume 0.5\n"), std::string::npos) << screen;
    EXPECT_NE(screen.find("  AudioSource_Music: Music_InGame (loop, volume 0.5)"), std::string::npos) << screen;
    EXPECT_NE(screen.find("  AudioSource_Sound: Sound_Button (one-shot, muted)"), std::string::npos) << screen;
    // 40 frames outlast the 30-frame one-shot, so it drops off the list.
    sim.frames(40);
    EXPECT_EQ(sim.screen().find("Sound_Button"), std::string::npos);
}

TEST_F(AudioTest, ALongRunKeepsTheLatestPlaysAndCountsThemAll) {
    AudioSource& source = spawnSource("Sfx");
    const AudioClip last{"Sound_HeadShoot", 0.1f};
    // Going 5 over the limit, plus the final shot, makes the record drop its oldest 6 entries
    // while the total still counts them.
    for (std::size_t i = 0; i < AudioSystem::kKeptPlays + 5; ++i) source.playOneShot(kShort);
    source.playOneShot(last);
    EXPECT_EQ(audio().plays().size(), AudioSystem::kKeptPlays);
    EXPECT_EQ(audio().totalPlays(), static_cast<long>(AudioSystem::kKeptPlays) + 6);
    EXPECT_EQ(audio().last()->clip, "Sound_HeadShoot");
}

TEST(AudioResources, ClipsAreTypedResourcesNamedAfterTheirPath) {
    sim::Sim sim;
    AudioClip::registerAt("Music/Music_MainInterface", 60.f);
    AudioClip::registerAt("Music/Sound_HeadShoot", 0.4f);
    const AudioClip* clip = Resources::get<AudioClip>("Music/Music_MainInterface");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Music_MainInterface");
    EXPECT_FLOAT_EQ(clip->length, 60.f);
    const auto all = Resources::getAll<AudioClip>("Music/");
    // A lower bound rather than an exact count, so further clips under the same prefix do not
    // break the test.
    ASSERT_GE(all.size(), 2u);
}

TEST(AudioListenerReset, AFreshAppHearsAtFullVolume) {
    {
        // The inner block ends the first app before the second starts. The listener's volume is
        // static and outlives it, so a new app has to set it back to 1, or one test's volume would
        // carry into the next.
        sim::Sim sim;
        AudioListener::volume = 0.f;
    }
    sim::Sim sim;
    EXPECT_EQ(AudioListener::volume, 1.f);
}

}  // namespace
}  // namespace engine
