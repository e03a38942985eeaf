// The lobby's prize reel as the player meets it: spins by the button and by a swipe, the preset
// draw, the lock from the spin to a second after the strip is back, and each prize kind paid by
// the tile the strip stops under the pointer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSystem.h"
#include "engine/physics/Rigidbody.h"
#include "frontend/LobbyHarness.h"
#include "frontend/lobby/MainMenuScript.h"
#include "frontend/rewards/resetDailySpin.h"
#include "frontend/rewards/spinChild.h"

namespace {

using lobbytest::LobbySim;

// The lobby with no daily reward due, on the reel panel.
struct Reel {
    // Each Reel carries its own simulated lobby, so store keys, sounds and scene objects start
    // afresh with every Reel a test builds.
    LobbySim sim;
    resetDailySpin* reel = nullptr;

    // The ticket count is stored before the lobby opens, and the strip is looked up only after the
    // panel's button has been tapped. The tap is checked with EXPECT because a gtest ASSERT
    // returns from its function and cannot be used in a constructor.
    explicit Reel(int tickets) {
        sim.noDailyRewardDue();
        sim.store().setInt("Tickets", tickets);
        sim.open();
        sim.seconds(0.2f);
        EXPECT_TRUE(sim.tap("Button_PrizeReel"));
        reel = sim.find("ReelStrip")->getComponent<resetDailySpin>();
    }
    engine::Rigidbody& strip() { return *reel->getComponent<engine::Rigidbody>(); }
    // A missing key reads as 0, so a counter that was never written can be compared like one that
    // was.
    int key(const char* name) { return sim.store().getInt(name, 0); }
    // Every tile named `prize` with a first child named `amount` (none when empty).
    void everyTileIs(const std::string& prize, const std::string& amount) {
        for (const auto& tile : reel->childs) {
            tile->setName(prize);
            // Only the first child matters here: it is removed for an empty amount and renamed
            // otherwise, because the reel takes the amount from that child's name.
            if (amount.empty()) engine::destroy(tile->transform().child(0).object());
            else tile->transform().child(0).object().setName(amount);
        }
        // One frame passes before the caller spins, so the spin starts from the altered tiles.
        sim.frames(1);
    }
    // Frames until the strip has stopped and picked; false when it does not within a minute.
    bool untilStopped() {
        return sim.runUntil([this] { return !reel->start; }, 60.f);
    }
    // The lock outlasts `start`: that flag falls when the strip stops, this one only after the
    // prize has been shown and the strip reset. A test that wants to spin again waits for this
    // one.
    bool untilIdle() {
        return sim.runUntil([] { return !MainMenuScript::bonusGiven; }, 60.f);
    }
    int pickSounds() { return sim.app().system<engine::AudioSystem>().count("ReelPrize"); }
};

// First the mapping from draw to preset is counted without a lobby, then a real spin is checked
// against the same table, since the draw it makes is not known to the test.
TEST(PrizeReel, ADrawOfZeroToNineteenPicksAPresetSoTheFirstFourComeThreeTimesInTwenty) {
    std::array<int, 8> drawn{};
    for (int draw = 0; draw < resetDailySpin::kDraws; ++draw) {
        const auto& preset = resetDailySpin::PresetOfDraw(draw);
        // PresetOfDraw hands back a reference into kPresets, so subtracting the table's start
        // gives the preset's index. Binding the result to a copy would make the subtraction
        // meaningless.
        ++drawn[static_cast<std::size_t>(&preset - resetDailySpin::kPresets.data())];
    }
    // Four presets drawn three times and four drawn twice make 4 * 3 + 4 * 2 = 20 draws.
    EXPECT_EQ(drawn, (std::array<int, 8>{3, 3, 3, 3, 2, 2, 2, 2}));

    Reel r(1);
    ASSERT_TRUE(r.sim.tap("Button_Spin"));
    const resetDailySpin::Preset taken{r.reel->velocity, r.reel->force, r.reel->dragWaitTime};
    bool known = false;
    for (const auto& preset : resetDailySpin::kPresets)
        known = known || (preset.velocity == taken.velocity && preset.force == taken.force &&
                          preset.dragWaitTime == taken.dragWaitTime);
    EXPECT_TRUE(known);
    // Thrown with the preset's speed and a third of the last swipe (1 before any), then pushed.
    EXPECT_FLOAT_EQ(r.strip().velocity().x, taken.velocity + 1.f / 3.f);
    r.sim.frames(1);
    // The throw began at velocity + 1/3, so a single frame of pushing must have taken off more
    // than 1.33.
    EXPECT_LT(r.strip().velocity().x, taken.velocity - 1.f) << "the push toward -x";
    EXPECT_EQ(r.key("Tickets"), 0);
}

TEST(PrizeReel, ASwipeOfMoreThanThirtyPixelsSpinsAndALongerOneThrowsFaster) {
    struct Case {
        float across;
        bool spins;
    };
    // 30 and 31 pixels sit on either side of the threshold, in both directions, and 300 shows the
    // stronger throw.
    const Case cases[] = {{30.f, false}, {-30.f, false}, {31.f, true}, {-31.f, true}, {300.f, true}};
    for (const Case& c : cases) {
        // One ticket per case makes the key a witness: it falls to 0 on a spin and stays at 1
        // otherwise.
        Reel r(1);
        engine::Input::touchBegin(0, {600.f, 300.f});
        r.sim.frames(1);
        // The finger also moves 20 pixels vertically. With 30 across the whole path is about 36
        // pixels long and still must not spin, so only the horizontal part counts.
        engine::Input::touchMove(0, {600.f + c.across, 320.f});
        r.sim.frames(1);
        engine::Input::touchEnd(0);
        r.sim.frames(1);
        EXPECT_EQ(r.key("Tickets"), c.spins ? 0 : 1) << c.across;
        EXPECT_EQ(MainMenuScript::bonusGiven, c.spins) << c.across;
        if (!c.spins) continue;
        // The direction is dropped: swipes of 31 and -31 pixels are both kept as -31.
        EXPECT_EQ(r.reel->swipeValue, -std::abs(c.across));
        // A third of the swipe is added to the preset's speed, so 300 pixels make it 100 lower,
        // which is faster toward -x.
        EXPECT_FLOAT_EQ(r.strip().velocity().x, r.reel->velocity - std::abs(c.across) / 3.f) << c.across;
    }
}

TEST(PrizeReel, FromTheSpinUntilASecondAfterTheStripIsBackTheReelIgnoresTapsAndCostsNothing) {
    Reel r(2);
    // With every tile alike the prize is known wherever the strip stops, whichever preset is
    // drawn.
    r.everyTileIs("helmet", "2");
    ASSERT_TRUE(r.sim.tap("Button_Spin"));
    EXPECT_EQ(r.key("Tickets"), 1);
    EXPECT_TRUE(MainMenuScript::bonusGiven);
    r.sim.frames(30);
    // The tap itself succeeds because the button can still be pressed. It is the reel that ignores
    // it, which the ticket count checked further down confirms.
    ASSERT_TRUE(r.sim.tap("Button_Spin"));
    ASSERT_TRUE(r.sim.tap("Button_SpinBack"));
    EXPECT_TRUE(r.sim.shown("SpinPanel")) << "the panel stays while the strip moves";

    ASSERT_TRUE(r.untilStopped());
    // The prize is 2, so the store held 3 helmets before. The second spin at the end brings them
    // to 7.
    EXPECT_EQ(r.key("helmets"), 5) << "paid the moment the strip stops";
    EXPECT_EQ(r.strip().drag(), 0.f);
    EXPECT_EQ(r.pickSounds(), 1);
    EXPECT_FALSE(r.sim.shown("ticketImage"));
    r.sim.seconds(0.3f);
    EXPECT_TRUE(r.sim.shown("firework")) << "the tile has reached the display point";
    r.sim.seconds(1.5f);
    EXPECT_EQ(r.sim.text("bonusText"), "You have won 2 helmet!!");
    ASSERT_TRUE(r.sim.tap("Button_Spin"));
    ASSERT_TRUE(r.sim.tap("Button_SpinBack"));
    EXPECT_TRUE(r.sim.shown("SpinPanel")) << "nor while the prize shows";

    // Back in place 2.5 s after it arrived; the strip resets half a second later.
    ASSERT_TRUE(r.sim.runUntil([&r] { return !r.reel->moveTowardOriginal; }, 10.f));
    EXPECT_EQ(r.sim.text("bonusText"), "");
    EXPECT_FALSE(r.sim.shown("firework"));
    // Slightly more than the half second, so the reset has happened whichever frame it falls on.
    r.sim.seconds(0.55f);
    EXPECT_EQ(r.reel->transform().localPosition(), resetDailySpin::kStripHome);
    for (const auto& tile : r.reel->childs)
        EXPECT_EQ(tile->transform().localPosition(), tile->getComponent<spinChild>()->startingPos);
    EXPECT_TRUE(r.reel->getComponent<engine::Animation>()->isPlaying(resetDailySpin::kReturnClip));
    EXPECT_TRUE(r.sim.shown("ticketImage"));
    EXPECT_TRUE(MainMenuScript::bonusGiven);
    // The strip is home but the lock is still held, so this tap must leave the second ticket
    // alone.
    ASSERT_TRUE(r.sim.tap("Button_Spin"));
    EXPECT_EQ(r.key("Tickets"), 1);
    r.sim.seconds(1.f);
    EXPECT_FALSE(MainMenuScript::bonusGiven) << "free a second after the reset";

    ASSERT_TRUE(r.sim.tap("Button_Spin"));
    EXPECT_EQ(r.key("Tickets"), 0);
    ASSERT_TRUE(r.untilIdle());
    EXPECT_EQ(r.key("helmets"), 7);
    ASSERT_TRUE(r.sim.tap("Button_SpinBack"));
    EXPECT_FALSE(r.sim.shown("SpinPanel"));
}

TEST(PrizeReel, TheTileUnderThePointerPaysWhatItsNameAndItsFirstChildSay) {
    struct Case {
        const char* prize;
        const char* amount;  // empty: the tile has no child
        const char* key;     // what it pays into, or none
        int paid;
        const char* line;
        bool pickSound;
    };
    // The sound follows the amount, not the kind: "mystery" pays into no counter but has a valid 5
    // and sounds. An amount that is no number, is missing, or is 4294967296 (2 to the 32nd, too
    // big for a 32-bit int) counts as 0 and stays silent.
    const Case cases[] = {
        {"boost", "2", "boosts", 2, "You have won 2 boost!!", true},
        {"bullet", "40", "ammos", 40, "You have won 40 bullet!!", true},
        {"timer", "1", "timers", 1, "You have won 1 timer!!", true},
        {"helmet", "2", "helmets", 2, "You have won 2 helmet!!", true},
        {"cash", "500", "PlayerMoney", 500, "You have won 500 Coins !!", true},
        {"shield", "3", "shields", 3, "You have won 3 shield!!", true},
        {"helmet and cash", "1", "helmets", 1, "You have won 1 Coins !!", true},  // the first kind pays, "cash" words it
        {"mystery", "5", nullptr, 0, "You have won 5 mystery!!", true},
        {"cash", "lots", nullptr, 0, "You have won 0 Coins !!", false},
        {"boost", "4294967296", nullptr, 0, "You have won 0 boost!!", false},
        {"boost", "", nullptr, 0, "You have won 0 boost!!", false},
    };
    // All six counters are compared in each case, so a prize paid into the wrong one shows up as
    // well as one not paid.
    const char* counters[] = {"boosts", "ammos", "timers", "helmets", "PlayerMoney", "shields"};
    for (const Case& c : cases) {
        Reel r(1);
        r.everyTileIs(c.prize, c.amount);
        std::vector<int> before;
        for (const char* key : counters) before.push_back(r.key(key));
        ASSERT_TRUE(r.sim.tap("Button_Spin"));
        ASSERT_TRUE(r.untilStopped()) << c.prize;
        for (std::size_t i = 0; i < std::size(counters); ++i)
            EXPECT_EQ(r.key(counters[i]), before[i] + (c.key && std::string(c.key) == counters[i] ? c.paid : 0))
                << c.prize << " " << c.amount << ": " << counters[i];
        EXPECT_EQ(r.pickSounds(), c.pickSound ? 1 : 0) << c.prize << " " << c.amount;
        // The flag rises after the stop and falls once the tile is back in place, so two seconds
        // after it rises the line is still on screen.
        ASSERT_TRUE(r.sim.runUntil([&r] { return r.reel->moveTowardOriginal; }, 5.f));
        r.sim.seconds(2.f);
        EXPECT_EQ(r.sim.text("bonusText"), c.line) << c.prize << " " << c.amount;
        EXPECT_TRUE(r.untilIdle()) << c.prize << " " << c.amount << ": the lock goes all the same";
    }
}

TEST(PrizeReel, AStopWithNoTileUnderThePointerPaysNothingAndStillGivesTheReelBack) {
    Reel r(1);
    // Moves the pointer far along x from the tiles, so the stop finds none beneath it.
    r.reel->pointer->transform().setPosition({500.f, 10.f, -16.f});
    const int boosts = r.key("boosts");
    ASSERT_TRUE(r.sim.tap("Button_Spin"));
    ASSERT_TRUE(r.untilStopped());
    const glm::vec3 stopped = r.reel->transform().localPosition();
    // Without this the next position check would prove nothing, as a strip that stopped at home
    // looks the same before and after its reset.
    EXPECT_NE(stopped, resetDailySpin::kStripHome);
    // 0.45 s and then 0.1 s more bracket the half second: not yet reset at the first look, reset
    // at the second.
    r.sim.seconds(0.45f);
    EXPECT_EQ(r.reel->transform().localPosition(), stopped);
    r.sim.seconds(0.1f);
    EXPECT_EQ(r.reel->transform().localPosition(), resetDailySpin::kStripHome) << "reset half a second after the stop";
    EXPECT_TRUE(MainMenuScript::bonusGiven);
    r.sim.seconds(1.f);
    EXPECT_FALSE(MainMenuScript::bonusGiven);
    EXPECT_EQ(r.key("boosts"), boosts);
    EXPECT_EQ(r.pickSounds(), 0);
    EXPECT_EQ(r.sim.text("bonusText"), "");
}

TEST(PrizeReel, TheStripWrapsSoEveryTileStaysOnItAndWithoutATicketTheNotEnoughTicketsPanelOpens) {
    Reel r(1);
    // A swipe of 1200 - 100 = 1100 pixels adds about 367 to the throw, enough speed to put the
    // wrapping to the test.
    engine::Input::touchBegin(0, {1200.f, 300.f});
    r.sim.frames(1);
    engine::Input::touchMove(0, {100.f, 300.f});
    r.sim.frames(1);
    engine::Input::touchEnd(0);
    r.sim.frames(1);
    ASSERT_TRUE(MainMenuScript::bonusGiven) << "a long swipe";
    ASSERT_TRUE(r.untilStopped());
    // World minus local position is the offset of the strip's parent. Adding the home position
    // gives the world x of the strip at rest, wherever it has stopped now.
    const float home = r.reel->transform().position().x - r.reel->transform().localPosition().x + resetDailySpin::kStripHome.x;
    for (const auto& tile : r.reel->childs) {
        if (tile->transform().position().y > 11.f) continue;  // the won tile, flying
        EXPECT_GT(tile->transform().position().x, home - 3.f) << tile->name();
        EXPECT_LT(tile->transform().position().x, home + 33.f) << tile->name();
    }
    // While the lock holds a tap is ignored, so the panel for missing tickets could not open
    // before this.
    ASSERT_TRUE(r.untilIdle());

    ASSERT_TRUE(r.sim.tap("Button_Spin"));
    EXPECT_TRUE(r.sim.shown("InsufficientTicketPanel"));
    EXPECT_EQ(r.key("Tickets"), 0);
    // A spin refused for lack of a ticket must not take the lock, or the reel would stay shut with
    // nothing to release it.
    EXPECT_FALSE(MainMenuScript::bonusGiven);
}

}  // namespace
