// Both endings of a ride: the result windows, the coins settled into the saved money, the unlock
// of the next level, the videos of the result windows, the offer chain and the missile launcher.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/events/EventStringEnum.h"
#include "ride/killrace/TimeRaceInGameController.h"
#include "services/offers/BuyTriedWeaponController.h"
#include "services/promotion/PromotionGameManager.h"
#include "tests/ride/RideKit.h"

namespace {
using ridekit::Ride;

std::string scoreShown(Ride& ride) { return ride.canvas().score->text(); }

// Frames until the level's coin figure stops changing; how many it took.
int framesUntilScoreSettles(Ride& ride) {
    // Settled means three frames in a row without a change; those three are taken off the result.
    // A last change in frame 51 ends the loop at 54 and returns 51, and a text that never changes
    // returns 0. A figure still changing at the limit of 200 returns 197, which fails the callers'
    // bound of 51 instead of hanging the test.
    int frames = 0;
    std::string last = scoreShown(ride);
    for (int still = 0; still < 3 && frames < 200; ++frames) {
        ride.sim().frames(1);
        still = scoreShown(ride) == last ? still + 1 : 0;
        last = scoreShown(ride);
    }
    return frames - 3;
}

// The inputs of one finished level and what its result window and the saved money must show. The
// last two members are texts because their formatting is tested too.
struct CompleteCase {
    const char* name;
    int level;        // global
    int earnings;     // the ride's pickups and knock-outs
    float metres;
    bool videoReady;
    int levelCoins;   // distance coins plus earnings
    int bonus;
    // In the rows below the video is offered just where one is ready, the level gave coins and
    // there is no bonus.
    bool videoOffered;
    // Four times the level's coins without the bonus: 165 coins give 660 even beside a bonus of
    // 25000.
    const char* fourTimes;
    const char* kilometres;
};

void PrintTo(const CompleteCase& c, std::ostream* out) { *out << c.name; }

class LevelComplete : public ::testing::TestWithParam<CompleteCase> {};

TEST_P(LevelComplete, PaysTheLevelsCoinsAndBonusOnceUnlocksTheNextLevelAndOffersTheVideo) {
    const CompleteCase& c = GetParam();
    Ride ride({{"levels", c.level}, {"PlayerMoney", 1000}});
    ride.video(c.videoReady);
    // This score holds just what the ride earned, so the saved 1000 is not part of it. The
    // game-over tests set the one in heavyBikeTurnControls, which does include the saved money.
    heavyBikeTurns::score = c.earnings;
    ride.ridden(c.metres);
    ride.finish().levelclear();

    endlessmodeGraphics& canvas = ride.canvas();
    EXPECT_EQ(endlessmodeGraphics::gameMode, "LevelComplete");
    EXPECT_TRUE(ride.shown(canvas.levelCompletePanel));
    EXPECT_FALSE(ride.shown(canvas.gamePlayPanel));
    EXPECT_EQ(canvas.totalCoins, c.levelCoins);
    EXPECT_EQ(canvas.extraReward, c.bonus);
    // The bonus is paid at once with the coins. The last level makes 1000 + 177 + 35000 = 36177.
    EXPECT_EQ(ride.money(), 1000 + c.levelCoins + c.bonus);
    EXPECT_EQ(ride.shown(canvas.doubleRewardBtn), c.videoOffered);
    // The home button and the video offer take each other's place, so exactly one of them shows.
    EXPECT_EQ(ride.shown(canvas.homeBtn), !c.videoOffered);
    EXPECT_EQ(canvas.doubleRewardTxt->text(), c.fourTimes);
    EXPECT_EQ(canvas.distance->text(), std::string(c.kilometres) + " Km");
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    const bool last = c.level == 96;
    EXPECT_EQ(ride.shown(canvas.levelclearButtons), !last);
    EXPECT_EQ(ride.shown(canvas.comingSoonButton), last);
    const std::string next = "level" + std::to_string(c.level + 1) + "Unlocked";
    // Level 5 must write level6Unlocked. After the last level no key may appear for a level 97
    // that does not exist.
    EXPECT_EQ(ride.sim().store().getString(next, ""), last ? "" : "true");
    // The count-up runs from the level's coins to the coins with the bonus, at most 51 frames.
    EXPECT_LE(framesUntilScoreSettles(ride), 51);
    // The figure ends as plain digits, 25165 for the canyon row, while the text of the video offer
    // groups its thousands, as in 1,600.
    EXPECT_EQ(scoreShown(ride), std::to_string(c.levelCoins + c.bonus));

    // A second call shows the window again but pays nothing more.
    ride.finish().levelclear();
    EXPECT_EQ(ride.money(), 1000 + c.levelCoins + c.bonus);
}

// Fractions of a coin are dropped, so 1650 m give 165 coins and 623.4 m give 62. Distances show at
// most two decimals without trailing zeros: 0.62, 1.65, and 1 for 1000 m.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelComplete,
    ::testing::Values(
        // 623.4 m is 62 coins; with 38 earned the level's coins are 100, four times 400.
        CompleteCase{"RealLevelFiveOfTheBeach", 5, 38, 623.4f, true, 100, 0, true, "400", "0.62"},
        CompleteCase{"NoVideoReady", 5, 38, 623.4f, false, 100, 0, false, "400", "0.62"},
        CompleteCase{"NothingEarned", 1, 0, 0.f, true, 0, 0, false, "0", "0"},
        CompleteCase{"FifteenthOfTheCanyon", 95, 0, 1650.f, true, 165, 25000, false, "660", "1.65"},
        CompleteCase{"LastLevelOfAll", 96, 12, 1650.f, true, 177, 35000, false, "708", "1.65"},
        CompleteCase{"ThousandsAreGrouped", 17, 300, 1000.f, true, 400, 0, true, "1,600", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelEnd, TheVideoPaysTheLevelsCoinsThreeTimesMoreOnlyOnACompletedShowAndCountsUp) {
    Ride ride({{"levels", 5}, {"PlayerMoney", 1000}});
    ride.video(true);
    heavyBikeTurns::score = 38;
    ride.ridden(623.4f);
    ride.finish().levelclear();
    // Lets the first count-up of at most 51 frames finish, so the later one measures the video's
    // reward alone.
    ride.sim().frames(60);

    // Closed early: nothing is paid and the reward stays awaited.
    platform::headlessAds().scriptShow({platform::VideoShow::Outcome::ClosedEarly});
    // The outcome has to be scripted before the button starts the show.
    ASSERT_TRUE(ride.sim().tap("Button_DoubleReward"));
    EXPECT_FALSE(ride.shown(ride.canvas().doubleRewardBtn));
    ride.sim().realSeconds(1.5f);
    EXPECT_EQ(ride.money(), 1100);
    EXPECT_EQ(ride.canvas().currentReward, "double_reward");

    // The same window's next video, completed, pays it.
    ride.video(true);
    // Called directly because the first press has hidden the button.
    ride.canvas().DoubleReward();
    ride.sim().realSeconds(1.5f);
    // The level's 100 coins were paid with the ending, so the video adds the other three times
    // 100: 1100 + 300 = 1400, four times the coins in all.
    EXPECT_EQ(ride.money(), 1400);
    EXPECT_EQ(ride.canvas().currentReward, "");
    EXPECT_LE(framesUntilScoreSettles(ride), 51);
    EXPECT_EQ(scoreShown(ride), "400");
    // A callback after the reward was granted pays nothing.
    ride.canvas().OnRewardVideoComplete(true);
    EXPECT_EQ(ride.money(), 1400);
}

// Counts how often the money event reaches it and ignores the amount, since the test only asks
// whether it was raised.
class WalletEar : public engine::Component {
public:
    int heard = 0;
    void onMoney(int) { ++heard; }
};

TEST(LevelEnd, GameOverSavesTheRideWalletPlusTheDistanceCoinsAndBumpsTheVersionSilently) {
    Ride ride({{"levels", 3}, {"PlayerMoney", 700}, {"SavedDataVersion", 4}});
    auto& ear = sim::spawnWith<WalletEar>("ear");
    // Subscribed before the ending, so a count of 0 means that the event was not raised and not
    // that nobody was listening.
    EventStringEnum::OnMoneyNumChanged.add(ear, &WalletEar::onMoney);
    ride.video(true);
    ride.sim().frames(1);
    heavyBikeTurnControls::score = 900;  // the wallet: what was saved plus what the ride earned
    ride.ridden(500.f);
    ride.finish().gameOver();
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    EXPECT_TRUE(ride.shown(ride.canvas().gameOverPanel));
    EXPECT_TRUE(ride.shown(ride.canvas().statsPanel));
    EXPECT_FALSE(ride.shown(ride.canvas().gamePlayPanel));
    EXPECT_TRUE(ride.shown(ride.canvas().skipLevelBtn));
    // 900 + 50 for the 500 m. The wallet already contains the saved 700, so it replaces that
    // amount; adding it would count the 700 twice.
    EXPECT_EQ(ride.money(), 950);
    EXPECT_EQ(ride.sim().store().getInt("SavedDataVersion", 0), 5);
    EXPECT_EQ(ear.heard, 0);
    EXPECT_EQ(ride.canvas().distance->text(), "0.5 Km");
}

TEST(LevelEnd, SkippingByVideoUnlocksAndSelectsTheNextLevelButNotPastTheLast) {
    {
        Ride ride({{"levels", 16}});
        ride.video(true);
        ride.finish().gameOver();
        ASSERT_TRUE(ride.sim().tap("Button_SkipLevel"));
        // Lets the video run to its end; the two frames after it carry out the change of scene
        // that the reward asks for.
        ride.sim().realSeconds(1.5f);
        ride.sim().frames(2);
        EXPECT_EQ(ride.sim().scene(), "Start");
        EXPECT_EQ(ride.sim().store().getInt("levels", 0), 17);
        EXPECT_EQ(ride.sim().store().getString("level17Unlocked", ""), "true");
        EXPECT_EQ(ride.sim().store().getString("SelectedTrack", ""), "city");
        EXPECT_EQ(ride.sim().store().getInt("TrackcityUnlocked", 0), 1);
    }
    {
        Ride ride({{"levels", 96}});
        ride.video(true);
        ride.finish().gameOver();
        EXPECT_FALSE(ride.shown(ride.canvas().skipLevelBtn));
        // The button is hidden on the last level, so the awaited reward is set by hand to get a
        // completed video as far as the skip. It must leave both the scene and the level alone.
        ride.canvas().currentReward = "skip_level";
        ride.canvas().OnRewardVideoComplete(true);  // a late callback
        ride.sim().frames(2);
        EXPECT_EQ(ride.sim().scene(), "desert");
        EXPECT_EQ(ride.sim().store().getInt("levels", 0), 96);
    }
}

// The offers after an ending, the first that shows ending the chain.
class KillRace : public TimeRaceInGameController {
public:
    // Set by the test to decide whether the race ends the offer chain, while the standings calls
    // are merely counted.
    bool resultDue = false;
    int standingsShown = 0;
    void ShowLevelFinishedResult() override { ++standingsShown; }
    bool CheckTimeRaceResult() override { return resultDue; }
};

// Having a tried weapon depends just on the name being filled in, so a row switches this offer on
// or off with a string.
class TriedWeapon : public BuyTriedWeaponController {
public:
    int hidden = 0;
    bool HasTriedWeapon() override { return !triedWeapon.empty(); }
    void HideWeapons() override { ++hidden; }
};

TEST(LevelEnd, TheOfferChainShowsTheRaceResultOrElseTheTriedWeaponOrElseThePromotedGame) {
    struct Case {
        bool resultDue;
        const char* tried;
        bool buyShown, promotedShown;
    };
    // Each row takes away the offer that won in the row before. The race result hides a tried
    // weapon that is also there, then the weapon comes up, and with neither the promoted game
    // does.
    for (const Case c : {Case{true, "swordPurchased", false, false}, Case{false, "swordPurchased", true, false},
                         Case{false, "", false, true}}) {
        Ride ride({{"levels", 2}});
        auto& race = sim::spawnWith<KillRace>("TimeRace");
        race.resultDue = c.resultDue;
        sim::spawnWith<TriedWeapon>("BuyTriedWeapon").triedWeapon = c.tried;
        HighlyPromotionGameInfo game;
        game.highlyGameIconTexture.name = "iconA";
        game.showWeight = 1;
        sim::spawnWith<PromotionGameManager>("PromotionGameManager")._highlyPromotionGameList.push_back(game);
        ride.finish().gameOver();
        // The standings are shown once in every row, even when no race result is due; only the
        // result stops the chain.
        EXPECT_EQ(race.standingsShown, 1);
        EXPECT_EQ(ride.shown(ride.canvas().buyWeaponPanel), c.buyShown) << c.tried;
        EXPECT_EQ(ride.shown(ride.canvas()._appPlane), c.promotedShown) << c.tried;
        // Closing the weapon offer moves on to the next link, the promoted game. It is the one
        // entry in the list, with a weight of 1, so its icon is certain.
        if (c.buyShown) {
            ASSERT_TRUE(ride.sim().tap("Button_CloseBuyWeapon"));
            EXPECT_FALSE(ride.shown(ride.canvas().buyWeaponPanel));
            EXPECT_TRUE(ride.shown(ride.canvas()._appPlane));
            EXPECT_EQ(ride.canvas()._recommentedImg->texture(), "iconA");
        }
    }
}

TEST(LevelEnd, TheMissileLauncherIsBoughtAfterTheSettlementForExactlyItsPrice) {
    struct Case {
        int money;
        bool bought;
    };
    // The exact price and one coin less, to pin the comparison at its edge.
    for (const Case c : {Case{70000, true}, Case{69999, false}}) {
        Ride ride({{"levels", 2}, {"PlayerMoney", c.money}});
        // Game over saves the wallet score plus the distance coins. With the score equal to the
        // saved money and 0 m ridden, the settlement leaves the amount as it was, so the purchase
        // starts from exactly 70000 or 69999.
        heavyBikeTurnControls::score = c.money;
        ride.ridden(0.f);
        ride.finish().gameOver();
        ASSERT_TRUE(ride.sim().tap("Button_MissileOffer"));
        ASSERT_TRUE(ride.shown(ride.canvas().warningBox));
        ASSERT_TRUE(ride.sim().tap("Button_BuyMissile"));
        EXPECT_EQ(ride.money(), c.bought ? 0 : c.money) << c.money;
        EXPECT_EQ(ride.sim().store().getString("missilePurchased", ""), c.bought ? "true" : "") << c.money;
        EXPECT_EQ(ride.sim().store().getInt("pistolSelect", 0), c.bought ? 8 : 0) << c.money;
        // A refused purchase keeps the box open and adds the notice about the cash; a successful
        // one closes the box.
        EXPECT_EQ(ride.shown(ride.canvas().warningBox), !c.bought) << c.money;
        EXPECT_EQ(ride.shown(ride.canvas().notEnoughCash), !c.bought) << c.money;
        if (c.bought) {
            // Owned: the offer does not open again.
            ASSERT_TRUE(ride.sim().tap("Button_MissileOffer"));
            EXPECT_FALSE(ride.shown(ride.canvas().warningBox));
        }
    }
}

}  // namespace
