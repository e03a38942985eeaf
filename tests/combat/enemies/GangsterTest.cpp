// The gangsters of real level 6: the idle and the one swing, death by a gun hit with its rag-doll,
// what a crashed rider does to them, and their hiding once passed.
#include <gtest/gtest.h>

#include "combat/enemies/gangster_hide.h"
#include "combat/enemies/gangsters.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationState.h"
#include "engine/media/AudioSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/media/ParticleSystem.h"
#include "framework/toasts/MessagePlane.h"
#include "tests/combat/enemies/EnemyKit.h"

namespace {
using enemykit::EnemyRide;

// The gangster farthest up the road, the bike's own lane kept clear of him.
gangsters& farthest() {
    // Stays null if the level has no gangsters, and the return would then dereference it, so call
    // this only on a level that has them. Of two equally far, the first found wins.
    gangsters* best = nullptr;
    for (gangsters* g : EnemyRide::all<gangsters>())
        if (!best || g->transform().position().z > best->transform().position().z) best = g;
    return *best;
}
// A gangster has two sets of clips: his own object plays the axe swing, while the model under
// `itself` plays the idle. Asking the wrong one would miss the clip.
engine::Animation& ownClips(gangsters& g) { return *g.getComponent<engine::Animation>(); }
engine::Animation& modelClips(gangsters& g) { return *g.itself->getComponent<engine::Animation>(); }
// Gives an empty name when the skin, its renderer, its material or the texture is missing. Callers
// must rule that out before comparing, or two missing skins would count as equal.
std::string skinOf(const engine::Object& o) {
    const engine::Object* skin = o.findDeep("biker_fat-022");
    const auto* renderer = skin ? skin->getComponent<engine::Renderer>() : nullptr;
    const engine::Texture* t = renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTexture() : nullptr;
    return t ? t->name : "";
}

// The gangster `ahead` metres in front of the bike, beside its line.
gangsters& standing(EnemyRide& ride, float ahead) {
    // Moves the farthest one, so the gangsters nearer to the bike stay where the level put them.
    gangsters& g = farthest();
    g.transform().setPosition({ride.x() + 1.5f, 0.f, ride.z() + ahead});
    return g;
}

TEST(Gangsters, TheGangsterLevelHasThemTaggedForTheBikeAndTheGunsSomeInTheLanes) {
    EnemyRide ride(6);
    const auto all = EnemyRide::all<gangsters>();
    ASSERT_GE(all.size(), 3u);
    int inLanes = 0;
    for (gangsters* g : all) {
        ASSERT_TRUE(g->itself);
        EXPECT_EQ(g->itself->tag(), "Gangster");
        EXPECT_NE(g->itself->getComponent<engine::CapsuleCollider>(), nullptr);
        const float x = g->transform().position().x;
        if (x > 1.2f && x < 4.5f) ++inLanes;
    }
    EXPECT_GE(inLanes, 2);
    EXPECT_FALSE(engine::findAllWithTag("gangsterAttack").empty());
    // The gun aims at the nearest one ahead and never at one behind.
    weaponAI& combat = *weaponAI::Instance;
    engine::Object* aimed = combat.GetGangster();
    ASSERT_NE(aimed, nullptr);
    for (gangsters* g : all) {
        // Those behind may well be closer than the one aimed at, so they are left out of the
        // comparison.
        if (g->itself->transform().position().z <= ride.z()) continue;
        // The aimed gangster is also compared with himself here; the small allowance keeps
        // rounding from failing an equal distance.
        EXPECT_LE(glm::distance(aimed->transform().position(), ride.bikeObject().transform().position()),
                      glm::distance(g->itself->transform().position(), ride.bikeObject().transform().position()) + 1e-3f);
    }
    ride.ridden(5000.f);
    ride.sim().frames(1);
    EXPECT_EQ(combat.GetGangster(), nullptr) << "all of them behind";
}

TEST(Gangsters, AGangsterIdlesThenSwingsOnceAsTheRiderComesWithinTenAndAgainOnlyAfterACrash) {
    EnemyRide ride(6);
    // Thirty metres is well outside the ten at which he swings, so the first frames show the idle
    // alone.
    gangsters& g = standing(ride, 30.f);
    ride.sim().frames(2);
    EXPECT_TRUE(modelClips(g).isPlaying("idle"));
    EXPECT_FALSE(ownClips(g).isPlaying("axeAttack"));
    EXPECT_FLOAT_EQ(ownClips(g).state("axeAttack")->speed, gangsters::kSwingSpeed);
    // Measured from the player object he watches, not from the bike's own position: at 9.9 a small
    // difference between the two could put him outside the ten.
    g.transform().setPosition({ride.x() + 1.5f, 0.f, g.player->transform().position().z + 9.9f});
    ride.sim().frames(1);
    EXPECT_TRUE(ownClips(g).isPlaying("axeAttack"));
    EXPECT_FALSE(g.isWalking);
    // False means that the one swing is spent; it turns true again only through the crash at the
    // end.
    EXPECT_FALSE(g.playOnce);
    ride.sim().seconds(gangsters::kSwingSeconds + 0.05f);
    EXPECT_TRUE(g.isWalking) << "the swing is over";
    // Stopped by hand, so that if the clip is found playing below, it can only be a second swing.
    ownClips(g).stop();
    g.transform().setPosition({ride.x() + 1.5f, 0.f, g.player->transform().position().z + 5.f});
    ride.sim().frames(3);
    EXPECT_FALSE(ownClips(g).isPlaying("axeAttack")) << "one swing a life";
    ride.rider().crash = true;
    ride.sim().frames(1);
    EXPECT_TRUE(g.playOnce) << "a crash re-arms it";
}

TEST(Gangsters, WhileTheRiderLiesCrashedEveryGangsterGivesARunningRideItsPaceBackButNotAPause) {
    EnemyRide ride(6);
    // The pace is given back only to a running ride, so the start has to be over before the crash
    // is set.
    ride.untilRunning();
    ride.rider().crash = true;
    engine::Time::setTimeScale(0.2f);
    ride.sim().frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    engine::Time::setTimeScale(0.f);
    ride.sim().frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f) << "a stop stays a stop";
}

TEST(Gangsters, AGunKillsAGangsterOnceThrowingARagdollInHisShirtAndAMissileBlowsHimUp) {
    for (const bool missile : {false, true}) {
        // A new ride for each kind of hit, since the death changes the gangster and the sound
        // count for good.
        EnemyRide ride(6);
        gangsters& g = standing(ride, 20.f);
        const std::string shirt = skinOf(*g.itself);
        ASSERT_FALSE(shirt.empty());
        // This reference turns empty when its object is destroyed, which lets the test ask later
        // whether the model is gone. A plain pointer would be left dangling.
        engine::Ref<engine::Object> model = g.itself;
        // Taken before the death, as are the shirt and the blast count, because the model they
        // describe is destroyed afterwards.
        const glm::vec3 at = g.itself->transform().position();
        const auto blasts = engine::findObjectsOfType<engine::ParticleSystem>().size();
        g.gangsterDeath(missile);
        EXPECT_FALSE(g.collideOnce);
        EXPECT_FALSE(g.itself->getComponent<engine::CapsuleCollider>()->enabled());
        ASSERT_TRUE(g.ragdoll);
        // No frame has run since the death, so neither gravity nor the throw has moved the
        // rag-doll and exact equality holds, here and for the velocity.
        EXPECT_EQ(g.ragdoll->transform().position(), at + glm::vec3(0.f, 0.5f, 2.f));
        ASSERT_TRUE(g.ragdoll_rigid);
        EXPECT_EQ(g.ragdoll_rigid->name(), "Bip01");
        EXPECT_EQ(g.ragdoll_rigid->getComponent<engine::Rigidbody>()->velocity(), glm::vec3(0.f, 0.f, g.forceSpeed));
        EXPECT_EQ(skinOf(*g.ragdoll), shirt);
        EXPECT_EQ(engine::AudioSystem::get().count("gangsterHit"), 1);
        EXPECT_EQ(engine::findObjectsOfType<engine::ParticleSystem>().size(), blasts + (missile ? 1 : 0));
        EXPECT_TRUE(ride.sim().runUntil([&] { return ride.sim().text(MessagePlane::kMessageText).value_or("") == "Gangster Killed"; }, 8.f)) << "after the mission text";
        EXPECT_FALSE(model) << "the model is gone";
        // Once dead, he dies no more, and his frames go on without a model.
        engine::Ref<engine::Object> first = g.ragdoll;
        g.gangsterDeath(true);
        // A second death would have thrown a new rag-doll and played the sound again; the same
        // object and a count still at 1 show that the call did nothing.
        EXPECT_TRUE(g.ragdoll.is(first.get()));
        EXPECT_EQ(engine::AudioSystem::get().count("gangsterHit"), 1);
        // The crash makes his frame code do its extra work, now with the model already destroyed.
        ride.rider().crash = true;
        ride.sim().frames(3);
    }
}

TEST(Gangsters, OnceTenBehindTheBikeAGangsterIsHidden) {
    EnemyRide ride(6);
    gangsters& g = standing(ride, 20.f);
    ride.sim().frames(1);
    EXPECT_TRUE(g.object().activeSelf());
    // 9.5 and 10.5 lie on either side of the ten-metre limit, with half a metre to spare for the
    // way the bike covers during the frame.
    g.transform().setPosition({ride.x() + 1.5f, 0.f, ride.z() - 9.5f});
    ride.sim().frames(1);
    EXPECT_TRUE(g.object().activeSelf());
    g.transform().setPosition({ride.x() + 1.5f, 0.f, ride.z() - 10.5f});
    ride.sim().frames(1);
    EXPECT_FALSE(g.object().activeSelf());
}

}  // namespace
