// The promotion lists: seeded once into the cache, read back whole or not at all, with icons from
// the resources or the cache, and never this app itself where it would promote itself.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "engine/core/Log.h"
#include "framework/events/EventStringEnum.h"
#include "framework/startup/GameConfig.h"

namespace {

using namespace promotiontest;

// Counts what the manager says on the bus.
class BusEar : public engine::Component {
public:
    int highly = 0, common = 0;
    std::vector<bool> adsOn;
    void onHighly() { ++highly; }
    void onCommon() { ++common; }
    void onAds(bool on) { adsOn.push_back(on); }

private:
    // Subscribes on creation, so a test must spawn the ear before the manager, whose first load
    // already sends events.
    void onCreate() override {
        EventStringEnum::OnHighlyRecommentedDataDownload.add(*this, &BusEar::onHighly);
        EventStringEnum::OnCommonRecommentedIconChanged.add(*this, &BusEar::onCommon);
        EventStringEnum::OnPromotionAdsOn.add(*this, &BusEar::onAds);
    }
};

// Gives "name:icon" for a game with an icon and the bare name for one without, so a single
// comparison checks the games, their order and their icons.
std::vector<std::string> names(const std::vector<HighlyPromotionGameInfo>& list) {
    std::vector<std::string> out;
    for (const auto& info : list) out.push_back(info.gameName + (info.highlyGameIconTexture.name.empty() ? "" : ":" + info.highlyGameIconTexture.name));
    return out;
}
std::vector<std::string> names(const std::vector<CommonPromotionGameInfo>& list) {
    std::vector<std::string> out;
    for (const auto& info : list) out.push_back(info.gameName + (info.commonGameIconTexture.name.empty() ? "" : ":" + info.commonGameIconTexture.name));
    return out;
}

// The signature, a 13-byte header chunk with its checksum, and an end chunk: a 64 x 32 picture.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20\x08\x06\0\0\0", 29) +
                         std::string("\xa2\x9d\x7e\x84", 4) + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);

class Manager : public PromotionTest {};

// The accented letter is two bytes in the seed but becomes one question mark, so the replacement
// goes by character and not by byte. What is compared is the cache file's full text, which must
// otherwise match the seed exactly.
TEST_F(Manager, TheSeedsAreCachedAsAsciiOnceAndTheCacheIsWhatLaterRunsRead) {
    seed(file(2, highly("Caf\xc3\xa9 Racer", "canyon_drift.png", "com.example.cafe", 1)),
         file(3, common("Night Courier", "night_courier.png", "com.example.night")));
    startManager();
    EXPECT_EQ(readFile(highlyCache()), file(2, highly("Caf? Racer", "canyon_drift.png", "com.example.cafe", 1)));
    EXPECT_EQ(readFile(commonCache()), file(3, common("Night Courier", "night_courier.png", "com.example.night")));
    EXPECT_EQ(names(manager().HighlyPromotionGameInfoList()), std::vector<std::string>{"Caf? Racer:canyon_drift"});
    EXPECT_EQ(manager().showInterval, 3) << "the common file is loaded last";

    // A newer seed never replaces the cache; the cache is what counts.
    seed(file(5, highly("Newer", "harbor_tow.png", "com.example.newer", 1)), file(5, ""));
    // Written straight into the cache, past the manager, so the next run can only have got this
    // list from there.
    writeFile(commonCache(), file(4, common("Sky Kite Racer", "sky_kite.png", "com.example.kite")));
    // The simulation is replaced but the data folder stays, which is how a second run of the
    // installed game is played out.
    startManager();
    EXPECT_EQ(names(manager().HighlyPromotionGameInfoList()), std::vector<std::string>{"Caf? Racer:canyon_drift"});
    EXPECT_EQ(names(manager().CommonPromotionGameInfoList()), std::vector<std::string>{"Sky Kite Racer:sky_kite"});
    // The old highly cache still says 2 and the rewritten common cache says 4. The common one is
    // read last and wins, while the 5 in both new seeds is never seen.
    EXPECT_EQ(manager().showInterval, 4);
}

// The highly list drops the app's own entry while loading, whether or not it has an icon; "Self
// Pending" checks that it does not slip into the list of games waiting for one. The common list
// keeps the entry, and GetMoreGameIconListWithOutSelf leaves it out when asked.
TEST_F(Manager, TheAppsOwnIdIsNeverInThePopUpAndOnlyFilteredFromTheIconAndTheWindow) {
    const std::string self = GameConfig::appPackageId;
    seed(file(0, highly("Self", "bikegame_rider.png", self, 5) + "," + highly("Self Pending", "none.png", self, 5) + "," +
                     highly("Other", "sky_kite.png", "com.example.other", 1)),
         file(0, common("Self", "bikegame_rider.png", self) + "," + common("Other", "sky_kite.png", "com.example.other")));
    startManager();
    EXPECT_EQ(names(manager().HighlyPromotionGameInfoList()), std::vector<std::string>{"Other:sky_kite"});
    EXPECT_TRUE(manager().needUpdateHighlyPromotionInfo.empty());
    EXPECT_EQ(names(manager().CommonPromotionGameInfoList()), (std::vector<std::string>{"Self:bikegame_rider", "Other:sky_kite"}));
    EXPECT_EQ(names(manager().GetMoreGameIconListWithOutSelf()), std::vector<std::string>{"Other:sky_kite"});
}

TEST_F(Manager, IconsComeFromTheResourcesThenFromCachedPicturesAndOnlyTheFirstGameWithoutOneIsShown) {
    writeFile(data_ / "Cache/Texture/Common/cached_icon.png", kPng);
    writeFile(data_ / "Cache/Texture/Common/fake_icon.png", "<html>not a picture</html>");
    // A real picture, so the entries that point at it by link or by path can fail only because of
    // where it lies, not because of what it holds.
    writeFile(root_ / "outside.png", kPng);
    fs::create_directories(data_ / "Cache/Texture/Common");
    fs::create_symlink(root_ / "outside.png", data_ / "Cache/Texture/Common/linked_icon.png");
    // "Resource" is found among the resources and "Cached" in the cache folder. "Fake" has a file
    // that is no picture, so it is the first game without an icon and is listed anyway. The four
    // after it also lack icons and are put in the waiting list, in file order.
    seed(file(0, ""), file(0, common("Resource", "canyon_drift.png", "com.example.a") + "," +
                               common("Cached", "cached_icon.png", "com.example.b") + "," +
                               common("Fake", "fake_icon.png", "com.example.c") + "," +
                               common("Linked", "linked_icon.png", "com.example.d") + "," +
                               common("Short", ".png", "com.example.e") + "," +
                               common("Pathed", "../outside.png", "com.example.f") + "," +
                               common("Missing", "missing.png", "com.example.g")));
    startManager();
    const auto& list = manager().CommonPromotionGameInfoList();
    EXPECT_EQ(names(list), (std::vector<std::string>{"Resource:canyon_drift", "Cached:cached_icon", "Fake"}));
    ASSERT_EQ(list.size(), 3u);
    // The size must come from the cached picture's own header, which shows that this file was read
    // and not merely found.
    EXPECT_EQ(list[1].commonGameIconTexture.width, 64);
    EXPECT_EQ(list[1].commonGameIconTexture.height, 32);
    // Common entries carry no weight in the file, so the zero-based position serves: "Fake" is
    // third and gets 2.
    EXPECT_EQ(list[2].showWeight, 2) << "the position in the file";
    EXPECT_EQ(names(manager().needUpdateCommonPromotionInfo), (std::vector<std::string>{"Linked", "Short", "Pathed", "Missing"}));
    EXPECT_EQ(manager()._currentUpdateCommonPromotionInfo->gameName, "Fake");
    EXPECT_TRUE(sim().logged("Image Not Load"));
    EXPECT_TRUE(sim().logged("leads outside the cache"));
}

TEST_F(Manager, EachFoundIconIsToldOnTheBusAndTheRotatingPickCyclesThroughTheOtherGames) {
    seed(file(0, highly("A", "sky_kite.png", "com.example.a", 1) + "," + highly("B", "missing.png", "com.example.b", 1)),
         file(0, common("A", "sky_kite.png", "com.example.a") + "," + common("Self", "bikegame_rider.png", GameConfig::appPackageId) +
                     "," + common("B", "harbor_tow.png", "com.example.b")));
    // Built by hand rather than with startManager, because the ear has to be spawned between the
    // simulation and the manager.
    sim_ = std::make_unique<sim::Sim>(sim::SimOptions{7, nullptr, "", data_, assets_});
    auto& ear = sim::spawnWith<BusEar>("Ear");
    auto& m = sim::spawnWith<PromotionGameManager>("PromotionGameManager");
    sim().frames(1);
    // Only A has an icon among the two highly games, hence one event. All three common games have
    // one, the app's own entry included, hence three.
    EXPECT_EQ(ear.highly, 1);
    EXPECT_EQ(ear.common, 3);
    std::vector<std::string> picks;
    // The app's own entry is skipped, leaving A and B; the pick wraps after B, so five calls give
    // A, B, A, B, A. Each successful pick also sends true on the bus.
    for (int i = 0; i < 5; ++i) picks.push_back(m.GetIconAdsMessageItem()->gameName);
    EXPECT_EQ(picks, (std::vector<std::string>{"A", "B", "A", "B", "A"}));
    EXPECT_EQ(ear.adsOn, std::vector<bool>(5, true));
    // With no games left the pick comes back empty and the bus hears false, so listeners learn
    // that there is nothing to show.
    m._commonPromotionGameList.clear();
    EXPECT_FALSE(m.GetIconAdsMessageItem());
    EXPECT_EQ(ear.adsOn.back(), false);
}

TEST_F(Manager, AFileThatFailsItsCheckAnywhereLeavesItsListAndIntervalAsTheyWereAndSaysNothing) {
    const std::string good = file(4, highly("Kept", "sky_kite.png", "com.example.kept", 2));
    // Complete but for the weight, so the highly list must refuse it alone while the common list
    // accepts it, as the end of the test checks.
    const std::string entry = R"("GameName":"X","GameTextureName":"x.png","GamePackageId":"com.example.x")";
    // Every text has one fault. The numeric limits are missed by exactly one, 2147483648 above and
    // -2147483649 below, and 3.0 is refused although its value is whole. The last case puts a good
    // element first, so a loader that filled the list as it read would be caught.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"not JSON", "{\"ShowInterval\":1,"},
        {"a list", "[]"},
        {"no interval", R"({"AdContent":[]})"},
        {"fractional interval", R"({"ShowInterval":1.5,"AdContent":[]})"},
        {"fractional text", R"({"ShowInterval":"1.5","AdContent":[]})"},
        {"text with letters", R"({"ShowInterval":"12a","AdContent":[]})"},
        {"text with a blank", R"({"ShowInterval":" 3","AdContent":[]})"},
        {"two signs", R"({"ShowInterval":"+-3","AdContent":[]})"},
        {"empty text", R"({"ShowInterval":"","AdContent":[]})"},
        {"past 32 bits", R"({"ShowInterval":2147483648,"AdContent":[]})"},
        {"text past 32 bits", R"({"ShowInterval":"-2147483649","AdContent":[]})"},
        {"a bool", R"({"ShowInterval":true,"AdContent":[]})"},
        {"no content", R"({"ShowInterval":1})"},
        {"content an object", R"({"ShowInterval":1,"AdContent":{}})"},
        {"an element not an object", R"({"ShowInterval":1,"AdContent":[3]})"},
        {"no name", R"({"ShowInterval":1,"AdContent":[{"GameTextureName":"x.png","GamePackageId":"a.b","DisplayWeight":1}]})"},
        {"a number for a name", R"({"ShowInterval":1,"AdContent":[{"GameName":5,"GameTextureName":"x.png","GamePackageId":"a.b","DisplayWeight":1}]})"},
        {"a null texture", R"({"ShowInterval":1,"AdContent":[{"GameName":"X","GameTextureName":null,"GamePackageId":"a.b","DisplayWeight":1}]})"},
        {"no package", R"({"ShowInterval":1,"AdContent":[{"GameName":"X","GameTextureName":"x.png","DisplayWeight":1}]})"},
        {"no weight", "{\"ShowInterval\":1,\"AdContent\":[{" + entry + "}]}"},
        {"a fractional weight", "{\"ShowInterval\":1,\"AdContent\":[{" + entry + ",\"DisplayWeight\":3.0}]}"},
        {"a weight past 32 bits", "{\"ShowInterval\":1,\"AdContent\":[{" + entry + ",\"DisplayWeight\":\"2147483648\"}]}"},
        {"one bad element after a good one",
         "{\"ShowInterval\":1,\"AdContent\":[{" + entry + ",\"DisplayWeight\":1},{" + entry + ",\"DisplayWeight\":\"x\"}]}"},
    };
    // Both seeds say 4 because the two files share one interval and the common file, loaded last,
    // decides it.
    seed(good, file(4, ""));
    sim_ = std::make_unique<sim::Sim>(sim::SimOptions{7, nullptr, "", data_, assets_});
    auto& ear = sim::spawnWith<BusEar>("Ear");
    auto& m = sim::spawnWith<PromotionGameManager>("PromotionGameManager");
    sim().frames(1);
    // The loop means something only if the good list was in place beforehand, so the test stops
    // here otherwise.
    ASSERT_EQ(names(m.HighlyPromotionGameInfoList()), std::vector<std::string>{"Kept:sky_kite"});
    for (const auto& [label, text] : refused) {
        // Clears earlier lines so that the refusal found below belongs to this case and not to the
        // one before.
        engine::Log::clear();
        writeFile(highlyCache(), text);
        m.LoadAndCheckLocalJsonTxt(true);
        EXPECT_EQ(names(m.HighlyPromotionGameInfoList()), std::vector<std::string>{"Kept:sky_kite"}) << label;
        EXPECT_EQ(m.showInterval, 4) << label;
        // Still the single event from the first load: a refused file must not announce anything.
        EXPECT_EQ(ear.highly, 1) << label;
        EXPECT_TRUE(sim().logged("HighlyPromotionLocalJson.txt refused")) << label;
    }
    // The common file needs no weight; the same element is refused there only for what it lacks.
    writeFile(commonCache(), "{\"ShowInterval\":1,\"AdContent\":[{" + entry + "}]}");
    m.LocalLoadJsonData();
    // No ":icon" follows the name because x.png is not found; the game is listed as the first one
    // without an icon.
    EXPECT_EQ(names(m.CommonPromotionGameInfoList()), std::vector<std::string>{"X"});
}

TEST_F(Manager, IntervalsAndWeightsReadFromNumbersOrTheirTexts) {
    // Covers both ends of the 32-bit range, one as a number and one as text, and a leading plus
    // sign, which is allowed inside text.
    const std::vector<std::pair<std::string, int>> accepted = {
        {"7", 7}, {"\"7\"", 7}, {"\"+7\"", 7}, {"\"-3\"", -3}, {"-2147483648", INT_MIN}, {"\"2147483647\"", INT_MAX}, {"0", 0}};
    seed(file(0, ""), file(0, ""));
    auto& m = startManager();
    // The spelling goes into the JSON as it stands, so its own quotes decide whether a number or a
    // text is read: "+7" in quotes must give 7 for the interval and the weight alike.
    for (const auto& [spelled, value] : accepted) {
        writeFile(highlyCache(), R"({"ShowInterval":)" + spelled +
                                     R"(,"AdContent":[{"GameName":"W","GameTextureName":"sky_kite.png","GamePackageId":"a.b","DisplayWeight":)" +
                                     spelled + "}]}");
        // True picks the highly list alone, so the common file's interval of 0 does not overwrite
        // the value under test.
        m.LoadAndCheckLocalJsonTxt(true);
        EXPECT_EQ(m.showInterval, value) << spelled;
        ASSERT_EQ(m.HighlyPromotionGameInfoList().size(), 1u) << spelled;
        EXPECT_EQ(m.HighlyPromotionGameInfoList()[0].showWeight, value) << spelled;
    }
}

TEST_F(Manager, AStoredTextReloadsItsListAFifthOfASecondLaterAndABadOneIsNeverStored) {
    seed(file(0, highly("Old", "sky_kite.png", "com.example.old", 1)), file(0, ""));
    auto& m = startManager();
    // Cut off in the middle, so it must be refused before anything is written; the cache still
    // holds the seed's text afterwards.
    m.ApplyJsonData("{\"ShowInterval\":", true);
    EXPECT_EQ(readFile(highlyCache()), file(0, highly("Old", "sky_kite.png", "com.example.old", 1)));
    m.ApplyJsonData(file(6, highly("New", "harbor_tow.png", "com.example.new", 1)), true);
    // The reload is due after 0.2 seconds: at 0.15 the old list must still stand, and the further
    // 0.1 brings the time to 0.25, when the new one must be in.
    sim().seconds(0.15f);
    EXPECT_EQ(names(m.HighlyPromotionGameInfoList()), std::vector<std::string>{"Old:sky_kite"});
    sim().seconds(0.1f);
    EXPECT_EQ(names(m.HighlyPromotionGameInfoList()), std::vector<std::string>{"New:harbor_tow"});
    EXPECT_TRUE(m._isHighlyPromotionDataDownLoad);
    // Only the highly file was read again, so its 6 stays and is not replaced by the 0 of the
    // common file.
    EXPECT_EQ(m.showInterval, 6);
}

TEST_F(Manager, AMissingSeedOrACacheLinkedOutsideLeavesTheListEmptyAndLogged) {
    writeFile(assets_ / "CommmonPromotionLocalJson.json", file(0, common("C", "sky_kite.png", "com.example.c")));
    // A valid list on purpose: if the link were followed, "Planted" would appear, so an empty list
    // shows that the location was refused.
    writeFile(root_ / "elsewhere.txt", file(0, highly("Planted", "sky_kite.png", "com.example.p", 1)));
    fs::create_directories(data_ / "Cache/JsonData");
    fs::create_symlink(root_ / "elsewhere.txt", highlyCache());
    auto& m = startManager();
    EXPECT_TRUE(m.HighlyPromotionGameInfoList().empty());
    EXPECT_TRUE(sim().logged("leads outside the cache"));
    // A failure in one list must not hold back the other.
    EXPECT_EQ(names(m.CommonPromotionGameInfoList()), std::vector<std::string>{"C:sky_kite"});

    // Removes the link and not the file it points to. Now there is neither a cache nor a seed for
    // this list, which is the second way for it to stay empty.
    fs::remove(highlyCache());
    // startManager discards the earlier simulation, so the first manager's reference is not used
    // from here on.
    auto& again = startManager();
    EXPECT_TRUE(again.HighlyPromotionGameInfoList().empty());
    EXPECT_TRUE(sim().logged("promotion: no seed for HighlyPromotionLocalJson.txt"));
}

}  // namespace
