// The rivals' kicks: when one starts, when it lands, what a shield and the player's own attacks do
// to it, how often it comes, and the older kick components beside the current one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/rivals/NewopponentControl.h"
#include "combat/rivals/physicsControl.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "tests/combat/CombatKit.h"

namespace {

using combatkit::Fight;

int hits(Fight& ride) { return ride.rider().attackCount; }

// Frames until the rival's kick has run its course, or `seconds` have passed.
void throughAKick(Fight& ride, engine::Object& rival, float seconds = 1.5f) {
    ride.until([&] { return Fight::kick(rival).isAttacking; }, seconds);
    ride.until([&] { return !Fight::kick(rival).isAttacking; }, 1.f);
}

TEST(RivalKick, ARivalAlongsideTurnsToThePlayerAndKicks) {
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = ride.rightRival();
    ride.park(ride.leftRival());
    knockOutControl& kick = Fight::kick(rival);
    Fight::model(rival).transform().setLocalScale({1.f, 1.f, 1.f});  // facing away
    ride.hold(rival, 0.4f);
    ASSERT_TRUE(ride.until([&] { return kick.isAttacking; }, 0.5f));
    EXPECT_FALSE(kick.attackOnce);
    EXPECT_FALSE(kick.left);
    EXPECT_TRUE(Fight::clips(rival).isPlaying("attack"));
    EXPECT_FLOAT_EQ(Fight::clips(rival).state("attack")->speed, 2.f);
    EXPECT_EQ(Fight::model(rival).transform().localScale().x, -1.f) << "turned toward the player";
    EXPECT_EQ(kick.layerMask, 512);
}

// Out of reach along the road, or beyond the side ray's reach across it: no kick starts.
TEST(RivalKick, NoKickStartsOutOfReach) {
    for (const auto& [dx, dz] : std::vector<std::pair<float, float>>{{0.4f, 11.f}, {0.4f, -11.f}, {0.8f, 0.f}}) {
        Fight ride;
        ride.untilIntroEnds();
        ride.park(ride.leftRival());
        ride.hold(ride.rightRival(), dx, dz);
        ride.seconds(2.f);
        EXPECT_TRUE(Fight::kick(ride.rightRival()).attackOnce) << dx << " " << dz;
    }
}

// A landing kick needs the leg to reach the bike and the rival within -0.45 to 0.43 of it across.
TEST(RivalKick, AKickLandsOnlyInsideItsWindow) {
    struct Case {
        bool left;
        float gap;
        bool lands;
    };
    const Case cases[] = {{true, 0.44f, true}, {false, 0.44f, false}, {false, 0.42f, true}, {true, 0.47f, false}};
    for (const Case& c : cases) {
        Fight ride;
        ride.untilIntroEnds();
        engine::Object& rival = c.left ? ride.leftRival() : ride.rightRival();
        ride.park(c.left ? ride.rightRival() : ride.leftRival());
        ride.hold(rival, c.left ? -c.gap : c.gap);
        throughAKick(ride, rival);
        EXPECT_EQ(hits(ride), c.lands ? 1 : 0) << (c.left ? "left " : "right ") << c.gap;
    }
}

// On a shield level each landing kick takes a charge instead of a hit; the charge that empties the
// shield still takes its kick, and the next one hurts.
TEST(RivalKick, AShieldTakesAKickPerCharge) {
    Fight ride({{"levels", 7}});
    ride.untilIntroEnds();
    ride.park(ride.leftRival());
    engine::Object& rival = ride.rightRival();
    ASSERT_TRUE(heavyBikeTurns::shieldOn);
    ride.hold(rival, 0.4f);
    for (const int left : {2, 1, 0}) {
        throughAKick(ride, rival);
        EXPECT_EQ(ride.bike().shieldCounter, left);
        EXPECT_EQ(hits(ride), 0);
        ride.seconds(0.4f);
    }
    EXPECT_FALSE(heavyBikeTurns::shieldOn);
    throughAKick(ride, rival);
    EXPECT_EQ(hits(ride), 1);
}

// A kick never lands while the player punches, kicks or swings: it is spent all the same.
TEST(RivalKick, NoKickLandsWhileThePlayerAttacks) {
    for (const char* blow : {"Button_Punch", "Button_Kick", "Button_AxeRight"}) {
        Fight ride;
        ride.untilIntroEnds();
        ride.park(ride.leftRival());
        engine::Object& rival = ride.rightRival();
        ride.hold(rival, 0.8f);  // out of the side ray's reach
        ride.frames(1);
        ASSERT_TRUE(ride.sim().tap(blow)) << blow;
        ride.frames(2);
        ride.hold(rival, 0.4f);
        ASSERT_TRUE(ride.until([&] { return Fight::kick(rival).isAttacking; }, 0.5f)) << blow;
        ride.seconds(0.5f);
        EXPECT_EQ(hits(ride), 0) << blow;
        EXPECT_FALSE(Fight::kick(rival).callOnce) << blow;
    }
}

// A rival kicks at most once every 1.216 s: the kick, then a pause before it may kick again.
TEST(RivalKick, ARivalKicksAtMostOncePerOnePointTwoOneSixSeconds) {
    Fight ride(ridekit::plainLevel({{"shirtColor", "shirt10"}, {"riderSelect", 1}}));  // survives many
    ride.untilIntroEnds();
    ride.park(ride.leftRival());
    engine::Object& rival = ride.rightRival();
    knockOutControl& kick = Fight::kick(rival);
    ride.hold(rival, 0.4f);
    std::vector<float> starts;
    bool was = false;
    for (int i = 0; i < 60 * 6; ++i) {
        ride.frames(1);
        if (kick.isAttacking && !was) starts.push_back(engine::Time::time());
        was = kick.isAttacking;
    }
    ASSERT_GE(starts.size(), 4u);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 1.216f, 0.04f) << i;
}

// No kick starts or lands while the bike flies off a ramp or jumps, nor once the level is clear.
TEST(RivalKick, NoKickInTheAirOrAfterTheFinish) {
    const std::vector<std::pair<const char*, std::function<void(Fight&)>>> cases = {
        {"flyover", [](Fight& r) { r.bike().flyoverStart = true; }},
        {"jump", [](Fight& r) { r.bike().isJumping = true; }},
        {"level clear", [](Fight&) { heavyBikeTurnControls::levelClear = true; }},
    };
    for (const auto& [what, set] : cases) {
        Fight ride;
        ride.untilIntroEnds();
        ride.park(ride.leftRival());
        engine::Object& rival = ride.rightRival();
        ride.hold(rival, 0.4f);
        set(ride);
        ride.frames(20);
        EXPECT_TRUE(Fight::kick(rival).attackOnce) << what;
        EXPECT_EQ(hits(ride), 0) << what;
    }
}

// The older kick components, each on a test rival of its own: how far across a kick of theirs
// lands.
struct OlderCase {
    const char* what;
    int kind;  // 0 the current kick, 1 the newer old one, 2 the oldest
    const char* model;
    float dx;  // the rival across from the bike
    float modelHeight;
    float leg;  // how far toward the player the leg reaches out
    bool lands;
};

void PrintTo(const OlderCase& c, std::ostream* out) { *out << c.what; }

class OlderKicks : public ::testing::TestWithParam<OlderCase> {};

// A rival of the old rigs: a root on the rivals' layer beside the bike, its rider model with the
// kick component and a leg toward the player, at the height its rays expect.
engine::Object& oldRival(Fight& ride, const OlderCase& c) {
    auto root = engine::Object::create("opponentFatguyOld");
    root->setLayer(engine::LayerMask::NameToLayer("Rival"));
    root->transform().setLocalPosition({ride.x() + c.dx, 0.05f, ride.z()});
    engine::Object& model = root->createChild(c.model);
    model.transform().setLocalPosition({0.f, c.modelHeight, 0.f});
    model.transform().setLocalScale({c.dx < 0.f ? 1.f : -1.f, 1.f, 1.f});
    engine::Object& leg = model.createChild("leg");
    leg.transform().setLocalPosition({c.leg, 0.75f - c.modelHeight, 0.f});
    model.addComponent<engine::Animation>();
    knockOutControl* kick = nullptr;
    if (c.kind == 0) kick = &model.addComponent<knockOutControl>();
    else if (c.kind == 1) kick = &model.addComponent<NewopponentControl>();
    else kick = &model.addComponent<physicsControl>();
    kick->itself = &model;
    kick->opponent = &model;
    kick->leg = &leg;
    engine::Object& made = engine::spawn(std::move(root));
    kick->left = c.dx < 0.f;  // as a side detector tells it
    return made;
}

TEST_P(OlderKicks, LandAcrossTheirOwnWindow) {
    const OlderCase& c = GetParam();
    Fight ride;
    ride.untilIntroEnds();
    ride.park(ride.leftRival());
    ride.park(ride.rightRival());
    engine::Object& rival = oldRival(ride, c);
    ride.hold(rival, c.dx);
    ride.seconds(1.5f);
    EXPECT_EQ(hits(ride) > 0, c.lands);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeKinds, OlderKicks,
    ::testing::Values(OlderCase{"current, near", 0, "opponentFatguy", 0.42f, 0.4f, 0.1f, true},
                      OlderCase{"current, too far", 0, "opponentFatguy", 0.9f, 0.4f, 0.35f, false},
                      OlderCase{"newer old one, far", 1, "opponentFatguy", 0.9f, -0.3f, 0.35f, true},
                      OlderCase{"oldest, a rider only lands from far left", 2, "opponentFatguy", -0.9f, -0.3f, 0.35f, false},
                      OlderCase{"oldest, a tall rider lands", 2, "opponentTallguys", -0.9f, -0.3f, 0.35f, true}));

}  // namespace
