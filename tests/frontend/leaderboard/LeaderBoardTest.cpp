// The kill leaderboard window, opened from the lobby's leaderboard button as a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/startup/GameConfig.h"
#include "framework/windows/UIMainController.h"
#include "framework/windows/UIWindowManager.h"
#include "frontend/leaderboard/LeaderBoard.h"
#include "frontend/leaderboard/LeaderBoardItem.h"
#include "services/online/PlayGamesServicesManager.h"
#include "support/CountingGamesService.h"
#include "tests/frontend/LobbyHarness.h"

namespace {

// Leaderboard checks against a counting games service that takes the place of the real one. A test
// adds players and scores, BoardSim opens the lobby, waits for the sign-in and taps the
// leaderboard button, and rows() turns the visible items into Row values that compare as a whole.
// Scores belong before openBoard(), because the board loads when it opens; scores added later show
// only after DataRefreshAndUpdate().
struct Row {
    std::string rank, name, kills, head;
    bool medal;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Row's namespace.
// Without it a failed comparison would print raw bytes instead of the fields.
void PrintTo(const Row& r, std::ostream* os) {
    *os << "{" << r.rank << ", " << r.name << ", " << r.kills << ", " << r.head << (r.medal ? ", medal}" : "}");
}

// A lobby with the games service already replaced. The base is built first and the service is
// installed next, both before a test can call open().
class BoardSim : public lobbytest::LobbySim {
public:
    // Installed as the member is initialised, so the sign-in that follows open() already meets the
    // counting service. This is a reference only; the simulation does not own the service.
    sim::CountingGamesService& games = sim::CountingGamesService::install();

    // Player and score go in together so that the score has a profile to be shown with. A test
    // that wants a score without one hides the profile afterwards.
    void score(const std::string& id, const std::string& name, int kills) {
        games.addPlayer(id, name);
        games.setScore(GameConfig::killLeaderboardId, id, kills);
    }
    // The lobby, signed in, with the board open and loaded.
    void openBoard() {
        // Set before open(), since a calendar that is due pops up shortly after the lobby opens
        // and would get in the way of the tap.
        noDailyRewardDue();
        open();
        // The board needs a signed-in player to load its rows, so the tap waits for it. A failed
        // ASSERT here leaves only this method; the test that called it goes on.
        ASSERT_TRUE(runUntil([] { return PlayGamesServicesManager::Instance->Authenticated(); }));
        ASSERT_TRUE(tap("Button_Rank"));
        // Gives the load a few frames to deliver and the rows to be filled.
        frames(10);
    }
    // The result of the cast is dereferenced unchecked, so call this only once the leaderboard
    // window has been opened.
    LeaderBoard& board() { return *dynamic_cast<LeaderBoard*>(UIWindowManager::GetInstance().GetWindow(UIType::LeaderBoard)); }

    // The rows shown, top to bottom.
    std::vector<Row> rows() {
        std::vector<Row> out;
        for (const auto& item : board()._allLeaderBoardItemList) {
            // The list may hold empty entries and rows that are kept but hidden; neither counts as
            // shown.
            if (!item || !item->object().activeInHierarchy()) continue;
            // The medal is read from whether the rank image is enabled, not from the rank number,
            // so the two can be checked against each other.
            out.push_back({item->_rankNumTxt->text(), item->_playerNameTxt->text(), item->_rankItemCountTxt->text(),
                           item->_headImg->sprite(), item->_rankImg->enabled()});
        }
        return out;
    }
    // A text that cannot be read becomes "(hidden)", so a comparison fails with a readable message
    // instead of dereferencing an empty optional.
    std::string textOf(const char* name) { return text(name).value_or("(hidden)"); }
};

TEST(LeaderBoard, EachScoreShowsWithItsOwnPlayerAndAScoreWithoutAProfileIsLeftOut) {
    BoardSim sim;
    sim.score("rider-a", "Alice", 30);
    sim.score("rider-b", "Bob", 20);
    sim.score("rider-c", "Cara", 10);
    // Bob keeps his 20 kills but has no profile to show. The ranks are not closed up: Cara stays
    // third although hers is the second row, and she keeps her medal, while the player is fourth
    // without one.
    sim.games.hiddenProfiles = {"rider-b"};
    sim.store().setInt("Killed_Opponent", 5);
    sim.store().setInt("SelfHeadIndex", 8);
    sim.openBoard();
    // Alice's id ends in 'a' (97 % 12 = 1), Cara's in 'c' (99 % 12 = 3); the player's own row
    // shows the player's own avatar.
    EXPECT_EQ(sim.rows(), (std::vector<Row>{{"1", "Alice", "30", "HeadSprite1", true},
                                            {"3", "Cara", "10", "HeadSprite3", true},
                                            {"4", "Player", "5", "HeadSprite8", false}}));
    EXPECT_EQ(sim.textOf("Text_SelfRank"), "4");  // the kill count was reported before the load
    EXPECT_EQ(sim.textOf("Text_SelfName"), "Player");
    EXPECT_EQ(sim.textOf("Text_SelfKillNum"), "5");
    EXPECT_FALSE(sim.shown("DownLoadLeaderBoardTips"));
    EXPECT_FALSE(sim.shown("NullLeaderboardTips"));
    EXPECT_TRUE(sim.shown("Image_Selected"));  // the kill tab's mark
}

TEST(LeaderBoard, TheServicesOwnScreenOpensAndBackThenTheLeaderboardButtonShowsTheLoadedRowsAgain) {
    BoardSim sim;
    sim.score("rider-a", "Alice", 30);
    sim.openBoard();
    const std::vector<Row> first = sim.rows();
    // Alice and the player's own row; the player is second, as the self rank further down
    // confirms.
    ASSERT_EQ(first.size(), 2u);
    ASSERT_TRUE(sim.tap("Button_OriginalLeaderBoard"));
    EXPECT_EQ(sim.games.leaderboardScreens(), std::vector<std::string>{GameConfig::killLeaderboardId});
    ASSERT_TRUE(sim.tap("Button_LeaderBoardBack"));
    EXPECT_TRUE(UIMainController::instance->Stack().empty());
    EXPECT_FALSE(sim.shown("LeaderBoard"));
    ASSERT_TRUE(sim.tap("Button_Rank"));
    EXPECT_EQ(sim.rows(), first);  // at once: the lists are kept, not loaded again
    EXPECT_EQ(sim.textOf("Text_SelfRank"), "2");
    EXPECT_FALSE(sim.shown("DownLoadLeaderBoardTips"));
}

TEST(LeaderBoard, NotSignedInTheSpinnerTurnsAFullCircleEveryTwoSecondsAndNothingIsReported) {
    BoardSim sim;
    // With the service unsupported no sign-in ever comes, so this test opens the lobby itself:
    // openBoard() would fail while waiting for it.
    sim.games.setSupported(false);
    sim.noDailyRewardDue();
    sim.open();
    ASSERT_TRUE(sim.tap("Button_Rank"));
    sim.seconds(3.f);
    EXPECT_TRUE(sim.shown("DownLoadLeaderBoardTips"));
    EXPECT_FALSE(sim.shown("SelfRankItem"));
    EXPECT_TRUE(sim.rows().empty());
    EXPECT_FALSE(sim.logged("OnReportKillsFinished"));
    engine::Transform& spinner = sim.find("Image_Loading")->transform();
    // Half a second is a quarter of the two-second turn, so each step should be 90 degrees and the
    // four together a full circle.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float before = spinner.localEulerAngles().z;
        sim.frames(30);  // half a second
        // The angle may wrap between the readings. From 300 to 30 the difference is -270; plus 720
        // is 450, and the remainder by 360 is 90. A turn the other way would come out as 270 and
        // fail.
        const float turned = std::fmod(spinner.localEulerAngles().z - before + 720.f, 360.f);
        EXPECT_NEAR(turned, 90.f, 0.01f) << "quarter " << quarter;
    }
}

TEST(LeaderBoard, MedalsForTheFirstThreeAndDashesForAPlayerOutsideTheTop) {
    BoardSim sim;
    sim.games.setTopScoreCount(5);
    // Six riders with 99 down to 94 kills against a top list of five. The player's 2 kills make
    // seventh place, so there is no row and no rank for them, though their own kill count still
    // shows.
    for (int i = 1; i <= 6; ++i) sim.score("rider-" + std::to_string(i), "Rider " + std::to_string(i), 100 - i);
    sim.store().setInt("Killed_Opponent", 2);
    sim.openBoard();
    const std::vector<Row> rows = sim.rows();
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].rank, std::to_string(k + 1));
        EXPECT_EQ(rows[k].medal, k < 3) << rows[k].rank;
    }
    EXPECT_EQ(sim.find(LeaderBoard::kItemContent)->findDeep("Image_Rank")->getComponent<engine::Image>()->sprite(), "Rank1");
    EXPECT_EQ(sim.textOf("Text_SelfRank"), "--");
    EXPECT_EQ(sim.textOf("Text_SelfKillNum"), "2");
}

TEST(LeaderBoard, AnotherPlayersAvatarFollowsTheLastCharacterOfTheId) {
    struct Case {
        const char* id;
        int avatar;
    };
    // The avatar is the last byte modulo the 12 avatars, with a remainder of 0 turned into 1.
    // Examples: '7' is 55 and gives 7, 'p' is 112 and gives 4, '0' is 48 and gives 0, hence 1.
    const Case cases[] = {
        {"p7", 7}, {"p9", 9}, {"x12", 2}, {"pa", 1}, {"pb", 2}, {"p~", 6}, {"p0", 1}, {"p", 4},
        {"", 1},                       // no character at all
        {"p\xC3\xBF", 11},             // a byte above 127 counts as 191, not as a negative number
        {"\xFF", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(LeaderBoardItem::HeadSpriteNumber(c.id, 12), c.avatar) << c.id;
    // With a count of 0 there is nothing to divide by, so the answer has to be settled before the
    // modulo.
    EXPECT_EQ(LeaderBoardItem::HeadSpriteNumber("p7", 0), 1) << "no avatars";
}

TEST(LeaderBoard, ALongerBoardMakesOnlyTheMissingRows) {
    BoardSim sim;
    for (int i = 1; i <= 3; ++i) sim.score("rider-" + std::to_string(i), "Rider " + std::to_string(i), 100 - i);
    sim.openBoard();
    ASSERT_EQ(sim.rows().size(), 4u);
    // Plain pointers, used only to compare identity; the board goes on owning the items.
    std::vector<LeaderBoardItem*> made;
    for (const auto& item : sim.board()._allLeaderBoardItemList) made.push_back(item.get());

    for (int i = 4; i <= 5; ++i) sim.score("rider-" + std::to_string(i), "Rider " + std::to_string(i), 100 - i);
    // The scores were added after the board had loaded, so it has to be told to load again.
    sim.board().DataRefreshAndUpdate();
    sim.frames(5);
    EXPECT_EQ(sim.rows().size(), 6u);
    // Counting the children as well catches old rows left under the content, which rows() would
    // skip if they were hidden.
    EXPECT_EQ(sim.find(LeaderBoard::kItemContent)->children().size(), 6u);
    // The first four places must hold the very same objects as before, so only the fifth and sixth
    // rows were created.
    for (std::size_t k = 0; k < made.size(); ++k) EXPECT_EQ(sim.board()._allLeaderBoardItemList[k].get(), made[k]);
}

}  // namespace
