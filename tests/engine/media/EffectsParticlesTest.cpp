/*
 * Runs particle systems, a trail and a line renderer in a simulated engine and checks their counts
 * and states after measured stretches of time. The particle cases share a fixture whose emitter
 * has settings that turn the expected counts into simple arithmetic. Emission, ageing and fading
 * go on as frames pass, while stopping, clearing and hiding take effect at the call, so some
 * checks need an advance of the simulation first and others do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/media/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/media/Trail.h"
#include "support/Sim.h"

namespace engine {
namespace {

using sim::spawnWith;

// ---------------------------------------------------------------- particles

class ParticlesTest : public ::testing::Test {
protected:
    // The fields are set before the spawn because the system plays on awake. At 10 particles a
    // second for 1 s it emits 10 in total, and with a life of 0.5 s about 5 are alive at once.
    ParticleSystem& oneShot() {
        auto object = Object::create("BloodFX");
        auto& fx = object->addComponent<ParticleSystem>();
        fx.duration = 1.f;
        fx.loop = false;
        fx.startLifetime = 0.5f;
        fx.emissionRate = 10.f;
        spawn(std::move(object));
        return fx;
    }
    sim::Sim sim;
};

TEST_F(ParticlesTest, OneShotEndsByItselfAfterItsDurationAndLastParticle) {
    ParticleSystem& fx = oneShot();
    EXPECT_TRUE(fx.isPlaying()) << "plays on awake";
    sim.seconds(0.9f);
    EXPECT_TRUE(fx.isEmitting());
    // Now at 1.2 s: emission ended at 1 s, but particles born after 0.7 s are still alive. By 1.7
    // s even one born at 1 s has outlived its 0.5 s.
    sim.seconds(0.3f);
    EXPECT_FALSE(fx.isEmitting());
    EXPECT_TRUE(fx.isPlaying()) << "its last particles still live";
    EXPECT_GT(fx.particleCount(), 0);
    sim.seconds(0.5f);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_EQ(fx.totalEmitted(), 10);
}

TEST_F(ParticlesTest, LoopingSystemKeepsEmittingAndStopsOnlyWhenTold) {
    ParticleSystem& fx = oneShot();
    fx.loop = true;
    sim.seconds(3.f);
    EXPECT_TRUE(fx.isEmitting());
    EXPECT_NEAR(fx.totalEmitted(), 30, 1);
    EXPECT_EQ(fx.particleCount(), 5);
    fx.stop();
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(fx.particleCount(), 5) << "stopping leaves the live particles";
    fx.stop(true);
    EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticlesTest, StandsStillAtTimeScaleZero) {
    ParticleSystem& fx = oneShot();
    Time::setTimeScale(0.f);
    sim.frames(300);
    // Emission follows scaled time, so the system counts as emitting yet has produced nothing, not
    // even a first particle on awake.
    EXPECT_TRUE(fx.isEmitting());
    EXPECT_EQ(fx.totalEmitted(), 0);
}

TEST_F(ParticlesTest, EmitPlayAndClear) {
    ParticleSystem& fx = oneShot();
    fx.stop();
    fx.emit(3);
    EXPECT_EQ(fx.particleCount(), 3);
    EXPECT_FALSE(fx.isPlaying());
    fx.maxParticles = 4;
    // Three live particles plus three more would make six; the cap cuts that to four.
    fx.emit(3);
    EXPECT_EQ(fx.particleCount(), 4);
    fx.clear();
    EXPECT_FALSE(fx.isAlive());

    fx.play();
    sim.seconds(0.5f);
    fx.play();  // already playing: goes on
    EXPECT_NEAR(fx.time(), 0.5f, 0.02f);
}

TEST_F(ParticlesTest, PlayOnAwakeFollowsTheObjectsActiveState) {
    ParticleSystem& fx = oneShot();
    sim.seconds(0.3f);
    fx.object().setActive(false);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(fx.particleCount(), 0);
    // Deactivation dropped both the particles and the elapsed time, so waking starts a fresh run
    // at 0 instead of resuming at 0.3 s.
    fx.object().setActive(true);
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_EQ(fx.time(), 0.f);

    fx.playOnAwake = false;
    fx.object().setActive(false);
    fx.object().setActive(true);
    EXPECT_FALSE(fx.isPlaying());
}

// ---------------------------------------------------------------- trails and lines

TEST(TrailTest, LeavesPointsThatFadeAndCanBeHiddenOrFadedOut) {
    sim::Sim sim;
    Trail& trail = spawnWith<Trail>("Trail");
    trail.time = 0.2f;
    for (int i = 0; i < 6; ++i) {
        trail.transform().translate(glm::vec3(0.f, 0.f, 0.5f));
        sim.frames(1);
    }
    // Six frames of 1/60 s take 0.1 s, within the 0.2 s a point lives, so none has expired yet.
    EXPECT_EQ(trail.pointCount(), 6);
    sim.seconds(0.3f);  // standing still: no new points, the old ones expire
    EXPECT_EQ(trail.pointCount(), 1);

    trail.hide();
    EXPECT_FALSE(trail.isVisible());
    EXPECT_EQ(trail.pointCount(), 0);
    trail.transform().translate(glm::vec3(1.f, 0.f, 0.f));
    sim.frames(1);
    EXPECT_EQ(trail.pointCount(), 0) << "a hidden trail leaves nothing";

    trail.show();
    trail.transform().translate(glm::vec3(1.f, 0.f, 0.f));
    sim.frames(1);
    EXPECT_EQ(trail.pointCount(), 1);
    trail.fadeOut(0.1f);
    EXPECT_FALSE(trail.emitting);
    // Three frames are 0.05 s, half of the 0.1 s fade, hence an alpha of 0.5. Four more pass its
    // end, which hides the trail and ends the fading state.
    sim.frames(3);
    EXPECT_TRUE(trail.isVisible());
    EXPECT_NEAR(trail.alpha(), 0.5f, 0.01f);
    sim.frames(4);
    EXPECT_FALSE(trail.isVisible());
    EXPECT_FALSE(trail.isFading());
}

TEST(LineRendererTest, HoldsItsPointsAndRefusesOnesOutsideTheLine) {
    sim::Sim sim;
    LineRenderer& line = spawnWith<LineRenderer>("laser");
    line.setPosition(0, {1.f, 2.f, 3.f});
    line.setPosition(1, {1.f, 2.f, 103.f});
    EXPECT_EQ(line.position(1), glm::vec3(1.f, 2.f, 103.f));
    // A new line has two points, so index 2 is refused with a log entry until the count is raised
    // to 3.
    line.setPosition(2, {0.f, 0.f, 0.f});
    EXPECT_TRUE(Log::contains("line renderer on \"laser\": no point 2"));
    line.setPositionCount(3);
    line.setPosition(2, {4.f, 4.f, 4.f});
    EXPECT_EQ(line.positionCount(), 3);
    line.setEnabled(false);
    EXPECT_FALSE(line.isActiveAndEnabled());
}

}  // namespace
}  // namespace engine
