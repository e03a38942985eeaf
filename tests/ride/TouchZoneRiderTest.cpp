// The touch-zone rider is carried by no game scene: this ride's bike makes a model that carries it.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "ride/bike/turnLevelcontrols.h"
#include "scenes/ride/RideScene.h"
#include "tests/ride/RideKit.h"

namespace {

// The same key names the template registered in SetUp and the models passed to buildRide, so the
// scene finds this rider just as long as both use this constant.
constexpr const char* kModel = "TestRiders/touchZoneRider";
constexpr const char* kScene = "desert touch-zone ride";

// Registered as a template factory: the caller owns the returned root, and each call builds its
// own materials and components, so nothing is carried over from one model to the next.
std::unique_ptr<engine::Object> touchZoneModel() {
    auto root = engine::Object::create("RiderModel");
    root->setLayer(engine::LayerMask::NameToLayer("Player"));
    auto& clips = root->addComponent<engine::Animation>();
    // No clip starts by itself, so a clip found playing later was started by the rider's own code.
    clips.setPlayAutomatically(false);
    for (const auto& [name, length] : std::vector<std::pair<const char*, float>>{
             {"idle", 2}, {"drive-loop", 1}, {"drive-boost", 1}, {"brake", 1.2f}, {"kick", 0.9f}, {"punch", 0.9f},
             {"death", 1.5f}, {"survive", 2.55f}, {"unstable", 0.8f}})
        clips.addClip(engine::AnimationClip{name, length, engine::WrapMode::Default, {}});
    root->addComponent<engine::AudioSource>().setPlayOnAwake(false);
    auto& rider = root->addComponent<turnLevelcontrols>();
    rider.bikerMat = std::make_shared<engine::Material>("biker");
    rider.bikeMat = std::make_shared<engine::Material>("bike");
    for (const char* name : {"biker-v3", "bike_body", "shadow", "shadowLevelClear"})
        root->createChild(name).addComponent<engine::Renderer>(rider.bikerMat);
    root->createChild("hand").transform().setLocalPosition({0.28f, 0.95f, 0.f});
    root->createChild("leg").transform().setLocalPosition({-0.2f, 0.45f, 0.f});
    return root;
}

// Loads a small ride whose bike carries the touch-zone rider, then lets each test drive that rider
// by direct calls or through touches, reading the outcome from flags, the time scale and the log.
class TouchZoneRider : public ::testing::Test {
protected:
    void SetUp() override {
        ride_ = std::make_unique<ridekit::Ride>(ridekit::plainLevel({{"shirtColor", "shirt10"}, {"riderSelect", 1}}));
        engine::Resources::registerTemplate(kModel, touchZoneModel);
        engine::SceneManager::registerScene(kScene, [] { scenes::buildRide({kModel, kModel}); });
        // Loading comes after both registrations, because the scene is looked up by name and its
        // builder then asks for the model by name.
        ride_->sim().load(kScene);
        ASSERT_TRUE(ride_->bike().player);
        rider_ = ride_->bike().player->getComponent<turnLevelcontrols>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use rider_
        // without a null check of their own.
        ASSERT_NE(rider_, nullptr);
        ride_->untilIntroEnds();
    }
    void touch(int id, glm::vec2 at) { engine::Input::touchBegin(id, at); }
    // Counts log lines that contain the blow's name followed by "lands on"; each match adds one,
    // so two logged kicks give 2.
    int landed(const char* blow) {
        int n = 0;
        for (const auto& line : engine::Log::lines()) n += line.find(std::string(blow) + " lands on") != std::string::npos;
        return n;
    }

    std::unique_ptr<ridekit::Ride> ride_;
    // Not owned: it points into the loaded scene and is good for as long as ride_ keeps that
    // scene.
    turnLevelcontrols* rider_ = nullptr;
};

// Three counted hits, whatever the rider and the shirt.
TEST_F(TouchZoneRider, TheThirdCountedObstacleKills) {
    EXPECT_FALSE(ride_->bike().heavyBikeScript);
    rider_->colliding();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);  // the stagger slows the game
    ride_->sim().seconds(1.f);
    rider_->colliding();
    ride_->sim().seconds(1.f);
    // Read just before and just after the third call, which pins the death to that very hit.
    EXPECT_FALSE(turnLevelcontrols::isdead);
    rider_->colliding();
    EXPECT_TRUE(turnLevelcontrols::isdead);
    EXPECT_TRUE(heavyBikeTurns::isdead);
    EXPECT_EQ(ride_->bike().counter, 3);
    // The death's slow motion of 0.5 has taken the place of the stagger's 0.3.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(heavyBikeTurnControls::isdead);  // the ride's own rider flags stay untouched
}

TEST_F(TouchZoneRider, AKickAtTheLimitOpensTheReviveScreenAtOnce) {
    heavyBikeTurns::isShielded = true;
    rider_->carCrash();
    EXPECT_FALSE(turnLevelcontrols::isdead);  // a shield holds off the fatal crash
    // The shield is a static flag, so it stays up until cleared; the kicks below are meant for an
    // unshielded rider.
    heavyBikeTurns::isShielded = false;
    for (int kick = 0; kick < 3; ++kick) {
        rider_->crashPlayer();
        ride_->sim().seconds(1.f);
    }
    EXPECT_TRUE(rider_->crash);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Revival");
}

// The zones are squares of 0.14 of the screen's width in the bottom corners.
TEST_F(TouchZoneRider, TheCornersPunchAndKick) {
    const float w = engine::Screen::width();
    EXPECT_FLOAT_EQ(rider_->leftPunchRect.width, 0.14f * w);
    // The kick zone lies on the right whatever the field's name says: on a screen 1000 wide the
    // punch square covers 0 to 140 and this one starts at 860.
    EXPECT_FLOAT_EQ(rider_->leftAttackRect.x, w - 0.14f * w);

    touch(1, {w / 2.f, 40.f});  // the middle of the bottom edge: neither
    ride_->sim().frames(3);
    EXPECT_FALSE(rider_->isAttacking);
    engine::Input::touchEnd(1);
    ride_->sim().frames(2);

    // A finger held in the punch corner punches again each second.
    touch(2, {20.f, 20.f});
    ride_->sim().frames(3);
    EXPECT_TRUE(rider_->isAttacking);
    EXPECT_TRUE(rider_->object().getComponent<engine::Animation>()->isPlaying("punch"));
    // The punch already seen counts as the first, so the loop has to find two more. It counts
    // changes from not attacking to attacking, since one punch keeps the flag up over several
    // frames.
    int punches = 1;
    bool wasAttacking = true;
    for (int frame = 0; frame < 150; ++frame) {
        ride_->sim().frames(1);
        if (rider_->isAttacking && !wasAttacking) ++punches;
        wasAttacking = rider_->isAttacking;
    }
    EXPECT_EQ(punches, 3);
    engine::Input::touchEnd(2);
    ride_->sim().frames(2);
    EXPECT_FALSE(rider_->leftPunchbool);
}

// A rival beside the kicking leg within its 0.92 s takes the kick once.
TEST_F(TouchZoneRider, AKickLandsOnceOnARivalAlongside) {
    const glm::vec3 leg = rider_->leg->transform().position();
    auto rival = engine::Object::create("opponentFatguy");
    rival->setLayer(engine::LayerMask::NameToLayer("Rival"));
    // The box is 30 long and centred 10 ahead, so it reaches from 5 behind the leg to 25 ahead:
    // the moving bike stays alongside for the kick. Sideways it covers 0.125 to 0.175 from the
    // leg.
    rival->transform().setLocalPosition({leg.x + 0.15f, leg.y, leg.z + 10.f});
    rival->addComponent<engine::BoxCollider>().setSize({0.05f, 1.f, 30.f});
    engine::spawn(std::move(rival));
    touch(3, {engine::Screen::width() - 20.f, 20.f});
    ride_->sim().frames(2);
    // The finger is lifted early so that a held touch cannot start a second kick and spoil the
    // count.
    engine::Input::touchEnd(3);
    ride_->sim().seconds(0.9f);
    EXPECT_EQ(landed("kick"), 1);
    EXPECT_EQ(landed("punch"), 0);
}

}  // namespace
