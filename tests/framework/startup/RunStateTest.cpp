/*
 * Checks the run-wide state and the resource lookups behind it against a simulated app. The map
 * tests write levels through the archive and read the lock rules back through the shared game
 * constants. The weapon tests have the resource manager load a JSON table into those same
 * constants, first from the shipped assets and then from a scratch folder that holds broken or
 * unusual tables. The sprite tests need no set-up and check how an index or rank outside the range
 * is handled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/GameConst.h"
#include "framework/audio/ResourceManager.h"
#include "framework/audio/SpriteHolder.h"
#include "framework/windows/UIResourceDefines.h"
#include "support/Sim.h"

namespace {
namespace fs = std::filesystem;

// Members are built in the order they are declared, so the simulated app exists before the shared
// constants are fetched. The reference is to a singleton, not to a copy owned by the test.
class RunState : public ::testing::Test {
protected:
    sim::Sim sim;
    GameConst& run = GameConst::GetInstance();
};

// The count for a map adds up the levels of the maps before it, so map 1 gets 0 and map 3 gets 1 +
// 1 = 2. Map 6 opens at 50 levels or by its own unlock mark.
TEST_F(RunState, MapUnlockRules) {
    EXPECT_EQ(run.DownMapIndexUnlockLevelNum(1), 0);
    EXPECT_EQ(run.DownMapIndexUnlockLevelNum(3), 2);  // each missing map level reads 1
    EXPECT_FALSE(run.CheckIsLocked(5));
    ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn1", 20);
    EXPECT_FALSE(run.CheckIsLocked(5));
    EXPECT_TRUE(run.CheckIsLocked(6));  // maps 1 to 5 hold 24 levels, fewer than 50
    ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn2", 27);
    EXPECT_FALSE(run.CheckIsLocked(6));  // 20 + 27 + 1 + 1 + 1 = 50 levels
    // One level less gives 20 + 26 + 1 + 1 + 1 = 49, just under the limit, so the map locks again:
    // the answer is worked out from the current levels and not remembered.
    ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn2", 26);
    EXPECT_TRUE(run.CheckIsLocked(6));
    // The levels still add up to 49, so it is the mark alone that opens the map here.
    ArchiveData::GetInstance().SetIsUnLockedNum("ChooseMapBtn6");
    EXPECT_FALSE(run.CheckIsLocked(6));
}

// A button without a scene of its own falls back to the first map's scene, as the ninth button and
// the empty name show.
TEST_F(RunState, SceneNamesOfTheMapButtons) {
    const std::pair<const char*, const char*> cases[] = {
        {"ChooseMapBtn1", "MotoGame"}, {"ChooseMapBtn2", "Level1"},   {"ChooseMapBtn3", "Summer_3_day"},
        {"ChooseMapBtn4", "sence_03"}, {"ChooseMapBtn5", "sence_04"}, {"ChooseMapBtn9", "MotoGame"},
        {"", "MotoGame"}};
    for (const auto& [map, scene] : cases) {
        run.currentMapName = map;
        EXPECT_EQ(run.GetSceneName(), scene) << map;
    }
}

TEST_F(RunState, WindowTemplatePaths) {
    EXPECT_EQ(UIResourceDefines::GetUIPrefabPath(UIType::ShopPlane), "UIInterface/ShopPlane");
    EXPECT_EQ(UIResourceDefines::GetUIPrefabPath(UIType::SelfProfile), "UIInterface/SelfProfile");
    // A window kind without a template is an error to the caller, not an empty path.
    EXPECT_THROW(UIResourceDefines::GetUIPrefabPath(UIType::UnKnown), std::out_of_range);
}

TEST_F(RunState, TheShippedWeaponTableDescribesEveryWeaponInFiveLanguages) {
    ResourceManager::GetInstance().LoadWeaponMessageThings();
    const auto& table = run.WeaponMessageDeci();
    for (const char* name : {"bat", "crowbar", "doubleAxe", "stick", "pipe", "hammer", "shovel", "sword", "hugeAxe",
                             "pistol", "longPistol", "shotgun", "subMGun", "longSubMGun", "riffle", "hybridGun",
                             "sniperRiffle", "missile"}) {
        // Stops the test at a missing name, because the lookup on the next line would throw.
        ASSERT_TRUE(table.count(name)) << name;
        const WeaponMessage& wm = table.at(name);
        for (const std::string* text : {&wm.chinese_Des, &wm.chinese_Des_Tra, &wm.english_Des, &wm.japanese_Des,
                                        &wm.portuguese_Des})
            EXPECT_FALSE(text->empty()) << name;
    }
    // The list above has 18 names and each was found, so this size rules out any further entry.
    EXPECT_EQ(table.size(), 18u);
    EXPECT_TRUE(sim.logged("hugeAxe"));  // each weapon's name is logged as it loads
}

// Weapon tables written into a scratch assets folder.
class WeaponTable : public RunState {
protected:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    fs::path root = fs::temp_directory_path() / ("weapon-table-" + std::to_string(::getpid()));
    // Read while the fixture is being built, which is before SetUp points the assets elsewhere.
    fs::path previous = engine::Resources::assetsRoot();
    void SetUp() override {
        fs::create_directories(root / "WeaponDescription");
        engine::Resources::setAssetsRoot(root);
    }
    void TearDown() override {
        // The assets folder is a setting shared by the whole process. Left unrestored, it would
        // send later tests to a folder that no longer exists.
        engine::Resources::setAssetsRoot(previous);
        fs::remove_all(root);
    }
    // The stream is a temporary, so it closes and flushes at the end of the statement and the
    // loader sees the whole text. Opening it also empties the file, so each call replaces the
    // table before.
    void write(const std::string& text) { std::ofstream(root / "WeaponDescription/WeaponDescription.json") << text; }
    // Both arguments are pasted in without escaping, so they must not contain quotes or
    // backslashes.
    static std::string element(const std::string& name, const std::string& english) {
        return R"({"weaponName":")" + name + R"(","chinese_Des":"c","chinese_Des_Tra":"t","english_Des":")" + english +
               R"(","japanese_Des":"j","portuguese_Des":"p"})";
    }
};

TEST_F(WeaponTable, TheFirstEntryOfANameWins) {
    write(R"({"weapons":[)" + element("bat", "first") + "," + element("bat", "second") + "]}");
    ResourceManager::GetInstance().LoadWeaponMessageThings();
    ASSERT_EQ(run.WeaponMessageDeci().size(), 1u);
    EXPECT_EQ(run.WeaponMessageDeci().at("bat").english_Des, "first");
}

// The axe lacks several of its texts. It ends the load instead of being skipped, so the valid pipe
// after it is not read either, while the bat before it stays.
TEST_F(WeaponTable, LoadingStopsAtAMalformedElementAndKeepsTheOnesBefore) {
    write(R"({"weapons":[)" + element("bat", "a") + R"(,{"weaponName":"axe","english_Des":"b"},)" +
          element("pipe", "c") + "]}");
    ResourceManager::GetInstance().LoadWeaponMessageThings();
    EXPECT_EQ(run.WeaponMessageDeci().size(), 1u);
    EXPECT_TRUE(run.WeaponMessageDeci().count("bat"));
    EXPECT_TRUE(sim.logged("weapon descriptions:"));
}

// The number 7 becomes the key "7" and the value true becomes the text "true", so a wrong type
// does not count as malformed.
TEST_F(WeaponTable, MembersThatAreNotTextAreReadAsTheirJson) {
    write(R"({"weapons":[{"weaponName":7,"chinese_Des":"c","chinese_Des_Tra":"t","english_Des":true,)"
          R"("japanese_Des":"j","portuguese_Des":"p"}]})");
    ResourceManager::GetInstance().LoadWeaponMessageThings();
    ASSERT_TRUE(run.WeaponMessageDeci().count("7"));
    EXPECT_EQ(run.WeaponMessageDeci().at("7").english_Des, "true");
}

TEST_F(WeaponTable, AMissingOrBrokenTableLeavesItEmptyAndIsLogged) {
    // An empty file, broken JSON, a list member that is an object, and a root that is an array:
    // each goes wrong at a different stage of reading.
    for (const char* text : {"", "{not json", R"({"weapons":{}})", "[]"}) {
        write(text);
        ResourceManager::GetInstance().LoadWeaponMessageThings();
        EXPECT_TRUE(run.WeaponMessageDeci().empty()) << text;
    }
    fs::remove(root / "WeaponDescription/WeaponDescription.json");
    // Drops the messages of the broken tables, so the check below sees only what the absent file
    // causes.
    engine::Log::clear();
    ResourceManager::GetInstance().LoadWeaponMessageThings();
    EXPECT_TRUE(sim.logged("resource not found: WeaponDescription/WeaponDescription"));
}

}  // namespace

namespace {

class Sprites : public ::testing::Test {
protected:
    sim::Sim sim;
    ResourceManager& resources = ResourceManager::GetInstance();
};

// Valid indices run from 1 to 12. The values tried outside include both neighbours, 0 and 13.
TEST_F(Sprites, AvatarsByIndexWithThePlaceholderForNoAvatar) {
    EXPECT_EQ(resources.GetHeadSprite(3), "HeadSprite3");
    EXPECT_EQ(resources.GetHeadSprite(12), "HeadSprite12");
    for (int index : {0, -1, 13, 1000}) EXPECT_EQ(resources.GetHeadSprite(index), "Unknown") << index;
}

// Plain text order would put HeadSprite10 ahead of HeadSprite2, so the list has to be sorted by
// the number.
TEST_F(Sprites, AvatarsAreOrderedByTheirNumber) {
    const auto heads = resources.GetHeadSprites();
    ASSERT_EQ(heads.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(heads[static_cast<std::size_t>(i)], "HeadSprite" + std::to_string(i + 1));
}

// Ranks beyond either end take the nearest medal: 7 gives the third and -4 the first.
TEST_F(Sprites, RankMedalsClampToTheFirstThree) {
    const std::pair<int, const char*> cases[] = {{1, "Rank1"}, {2, "Rank2"}, {3, "Rank3"},
                                                 {7, "Rank3"}, {0, "Rank1"}, {-4, "Rank1"}};
    for (const auto& [rank, medal] : cases) EXPECT_EQ(resources.GetLeaderBoardRankIMg(rank), medal) << rank;
}

TEST_F(Sprites, GlitterFramesInNameOrder) {
    const auto frames = resources.GetBlingBlingSprites();
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(frames.front()->sprite, "BlingBling0");
    EXPECT_EQ(frames.back()->sprite, "BlingBling7");
}

}  // namespace
