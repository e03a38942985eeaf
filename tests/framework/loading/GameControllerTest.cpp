// The ride scene's markers: the state and level at start, the sensitivity re-announced, the
// rating prompt on every fourth cleared level, and the music stopped.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "framework/save/ArchiveData.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventStringEnum.h"
#include "framework/startup/GameConst.h"
#include "framework/loading/GameController.h"
#include "framework/loading/GameManager.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/audio/RandomBgManager.h"
#include "platform/Platform.h"
#include "support/Sim.h"

namespace {

// Hears the sensitivity event; it lives across the scene load as the bus does.
struct SensitivityEar : engine::Component {
    // Values are kept in the order heard, so a test sees how often the event came as well as what
    // it carried.
    std::vector<float> heard;
    void onSensitivity(float value) { heard.push_back(value); }
};

class Ride : public ::testing::Test {
protected:
    void SetUp() override {
        // The persistent root, as start-up makes it.
        engine::Object& root = engine::instantiate(*engine::Resources::load("LoadingOnce/LoadingOnce"));
        // Every ride is a scene load, which would take an unmarked root along with the scene being
        // left.
        engine::dontDestroyOnLoad(root);
        auto holder = engine::Object::create("Ear");
        ear = &holder->addComponent<SensitivityEar>();
        engine::Object& earObject = engine::spawn(std::move(holder));
        engine::dontDestroyOnLoad(earObject);
        EventStringEnum::OnSensitivityValueChanged.add(*ear, &SensitivityEar::onSensitivity);
    }
    // TearDown runs before the fixture's members are destroyed, so the sim and the object behind
    // ear still exist when the listener is taken off.
    void TearDown() override { EventStringEnum::OnSensitivityValueChanged.remove(*ear, &SensitivityEar::onSensitivity); }

    void ride() {
        // The frame after the load gives the scene's components their start, so what they set and
        // announce is there to check.
        sim.load("desert");
        sim.frames(1);
    }
    int prompts() {
        // The cast holds only while the app's rating service is the headless one. Its count is a
        // running total, not the prompts since the last call.
        auto& prompt = static_cast<platform::HeadlessRatingPrompt&>(sim.app().system<platform::Services>().rating());
        return prompt.timesShown();
    }
    // A cleared level, as the level end calls the hooks.
    void clearLevel() {
        GameController::instance->GameEndAdsDeal();
        GameController::instance->RateUsDeal();
        // Two frames leave time for a prompt that opens later than the call that asked for it.
        sim.frames(2);
    }

    sim::Sim sim;
    SensitivityEar* ear = nullptr;
};

TEST_F(Ride, StartingARideAnnouncesTheStoredSensitivityAndReportsTheLevel) {
    // Set before the load because the controller takes its level from here at start and passes it
    // on to LoadingOnces.
    GameConst::GetInstance().currentMapLevel = 7;
    ride();
    ASSERT_TRUE(GameController::instance);
    EXPECT_TRUE(GameManager::Instance);
    EXPECT_EQ(ear->heard, (std::vector<float>{0.5f}));  // a fresh install's value
    EXPECT_EQ(GameController::instance->CurState(), GameController::GameStatu::INGAME);
    EXPECT_EQ(GameController::instance->GetCurrentLevel(), 7);
    EXPECT_EQ(LoadingOnces::Instance->currentLevel, 7);

    ArchiveData::GetInstance().SetSensivityValue(0.02f);  // stored unfloored, announced as stored
    // The reload starts the controller again, so the event comes a second time. The ear outlives
    // the old scene and still holds the first 0.5.
    LoadingScenesManager::GetInstance().ReloadNowScene();
    sim.frames(2);
    EXPECT_EQ(ear->heard, (std::vector<float>{0.5f, 0.02f}));
}

TEST_F(Ride, TheRatingPromptOpensAfterEveryFourthClearedLevel) {
    ride();
    std::vector<int> shownAfter;
    // Eight levels make two full rounds of four, so the wait after a prompt is checked as well as
    // the one before it: the total is 1 after level 4 and 2 only after level 8.
    for (int level = 1; level <= 8; ++level) {
        clearLevel();
        shownAfter.push_back(prompts());
    }
    EXPECT_EQ(shownAfter, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2}));
}

TEST_F(Ride, NoPromptOnceThePlayerHasAnsweredItAndFailuresDoNotCount) {
    ride();
    for (int i = 0; i < 3; ++i) clearLevel();
    // The failure leaves playTimes at 3, so the next cleared level is the fourth and a prompt
    // would be due.
    GameController::instance->OnFinish(false);
    sim.frames(2);
    EXPECT_EQ(LoadingOnces::Instance->playTimes, 3);
    ArchiveData::GetInstance().SetIsRateUsFiveStars(1);
    clearLevel();  // the fourth
    EXPECT_EQ(prompts(), 0);

    // The stored answer is withdrawn, leaving only the flag on LoadingOnces to hold the prompt
    // back.
    ArchiveData::GetInstance().SetIsRateUsFiveStars(0);
    LoadingOnces::Instance->isRatedUsBad = true;
    // Any four clears in a row include a multiple of four, so a prompt falls due here whatever the
    // count was.
    for (int i = 0; i < 4; ++i) GameController::instance->OnFinish(true);
    sim.frames(2);
    EXPECT_EQ(prompts(), 0);
}

TEST_F(Ride, TheRideMarkerStopsTheMusicAndBothAreAbsentInTheLobby) {
    sim.load("Start");
    sim.frames(1);
    EXPECT_FALSE(GameController::instance);
    EXPECT_FALSE(GameManager::Instance);
    AudioManager::instance->PlayBackGroundMusic(MusicType::Music_MainInterface);
    auto* music = sim.find("AudioSource_Music")->getComponent<engine::AudioSource>();
    // Without music playing first, the check after the marker's spawn would pass for nothing.
    ASSERT_TRUE(music->isPlaying());
    auto marker = engine::Object::create("GameManager");
    marker->addComponent<GameManager>();
    // No frame runs between this spawn and the check: the marker stops the music as soon as it is
    // spawned.
    engine::spawn(std::move(marker));
    EXPECT_FALSE(music->isPlaying());

    // Set by hand so that finding it false in the lobby shows that it was reset on the way.
    GameConst::GetInstance().isGameEnd = true;
    ride();
    LoadingScenesManager::GetInstance().LoadStartScene();
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "Start");
    EXPECT_FALSE(GameController::instance);
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(GameConst::GetInstance().isGameEnd);  // cleared when the ride's markers went
}

TEST_F(Ride, TheRideAmbiencePlaysItsRepeatsWhileTheRideIsUnderWay) {
    engine::SceneManager::registerScene("AmbientRide", [] {
        auto o = engine::Object::create("Ambience");
        // The source must stay quiet by itself, so that what is heard comes from RandomBgManager.
        o->addComponent<engine::AudioSource>().setPlayOnAwake(false);
        auto& ambience = o->addComponent<RandomBgManager>();
        // The first sound and the repeats use different clips, so counting the second clip leaves
        // the opening one out.
        ambience.firstSound = {engine::Resources::get<engine::AudioClip>("Music/Music_InGame")};
        ambience.sound = {engine::Resources::get<engine::AudioClip>("Music/Music_MainInterface")};
        // The controller brings the ride state into this scene; the repeats are tied to a ride
        // being under way.
        o->addComponent<GameController>();
        engine::spawn(std::move(o));
    });
    sim.load("AmbientRide");
    sim.seconds(61.f);
    EXPECT_EQ(engine::AudioSystem::get().count("Music_MainInterface"), 2);
}

}  // namespace
