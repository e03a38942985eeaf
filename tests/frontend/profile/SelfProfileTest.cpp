// The profile window, opened from the lobby's avatar button: the first avatar, renaming, the
// avatar picker and the bike list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/events/EventStringEnum.h"
#include "framework/windows/UIMainController.h"
#include "frontend/garage/WeaponManager.h"
#include "frontend/profile/SelfProfile.h"
#include "platform/Platform.h"
#include "tests/frontend/LobbyHarness.h"

namespace {
// Drives the profile window through taps and typed text, then judges it by what the screen shows
// and by the keys left in the store. openProfile comes first, since the other ProfileSim helpers
// look inside the window it brings up; the helpers that touch the screen run a frame afterwards so
// the window can react before the checks. Starting values go into the store before opening, and
// table tests build a fresh sim per case so nothing carries over.
const engine::Color kRed{1.f, 0.f, 0.f, 1.f};
const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// The lookups dereference what they find, so the named parts must exist. A failed ASSERT in these
// void helpers leaves only the helper, and the test itself runs on.
class ProfileSim : public lobbytest::LobbySim {
public:
    // The lobby without the games service, so the stored name is the player's own.
    void openProfile() {
        platform::headlessGames().setSupported(false);
        // Set before open(), because a due reward makes the lobby bring up the login calendar
        // shortly afterwards.
        noDailyRewardDue();
        open();
        ASSERT_TRUE(tap("Button_Profile"));
        frames(1);
    }
    engine::Object& window() { return SelfProfile::instance->object(); }
    // A finger on that part of the window (names such as "Button_Back" are also the lobby's).
    void press(engine::Object& part) {
        ASSERT_TRUE(app().system<engine::UiSystem>().tap(part).taken) << part.name();
        frames(1);
    }
    void press(const std::string& name) { press(*window().findDeep(name)); }
    // As the runner's `type`: a finger on the field, then the keys.
    void type(const std::string& text) {
        // The tap comes first to put the field in use; type() is expected to report true even for
        // an empty text or one longer than the field keeps.
        ASSERT_TRUE(tap(SelfProfile::kNameInputField));
        ASSERT_TRUE(field().type(text));
        frames(1);
    }
    engine::InputField& field() { return *find(SelfProfile::kNameInputField)->getComponent<engine::InputField>(); }
    engine::Text& textNamed(const char* name) { return *window().findDeep(name)->getComponent<engine::Text>(); }
    // Gives borrowed pointers in the grid's own order, so index k is avatar k + 1: cells[4] is
    // avatar 5. They hold as long as the grid keeps its children.
    std::vector<engine::Object*> cells() {
        std::vector<engine::Object*> out;
        for (const auto& cell : window().findDeep("GridLayoutGroup_HeadImageContainer")->children()) out.push_back(cell.get());
        return out;
    }
    bool marked(engine::Object& cell) { return cell.findDeep("Image_Choose")->activeSelf(); }
};

TEST(SelfProfile, AFirstShowingWithoutAnAvatarPicksAndKeepsARandomOne) {
    ProfileSim sim;
    sim.store().setInt("PlayerMoney", 120);
    sim.openProfile();
    ASSERT_TRUE(sim.tap(SelfProfile::kCloseButton));
    // The key goes after a first showing and before the second, so the second finds no avatar
    // stored and has to pick one.
    sim.store().deleteKey("SelfHeadIndex");
    ASSERT_TRUE(sim.tap("Button_Profile"));
    // The default of -1 lies outside 1 to 12, so a pick that was shown but not stored fails the
    // range checks.
    const int picked = sim.store().getInt("SelfHeadIndex", -1);
    EXPECT_GE(picked, 1);
    EXPECT_LE(picked, 12);
    EXPECT_EQ(sim.find(SelfProfile::kSelfHeadImage)->getComponent<engine::Image>()->sprite(),
              "HeadSprite" + std::to_string(picked));
    EXPECT_EQ(sim.text(SelfProfile::kCoinText), "120");
    EXPECT_EQ(sim.text(SelfProfile::kRankText), "1");
    EXPECT_EQ(sim.text(SelfProfile::kNameInputField), "Skarrow");
    EXPECT_EQ(sim.text(SelfProfile::kInputTipsText), "Skarrow");
    // Own info follows the bus while the window is open.
    sim.store().setInt("PlayerMoney", 250);
    EventStringEnum::OnSelfInfoChanged.raise();
    EXPECT_EQ(sim.text(SelfProfile::kCoinText), "250");
    EXPECT_EQ(sim.store().getInt("SelfHeadIndex"), picked);  // kept, not picked again
}

TEST(SelfProfile, TheLengthCounterTurnsRedAndTheNoticeShowsWhileTheNameIsWrong) {
    struct Case {
        std::string typed;
        const char* counter;
        bool wrong;
    };
    // The right lengths run from 3 to 30 with both ends included; 40 typed letters end as 30 and
    // so count as right. The last case is 4 bytes, which would pass the minimum of 3, yet its 2
    // characters are too few.
    const Case cases[] = {
        {"ab", "2/30", true},
        {"abc", "3/30", false},
        {"", "0/30", true},
        {std::string(30, 'z'), "30/30", false},
        {std::string(40, 'z'), "30/30", false},  // the field takes no more than its limit
        {"\xC3\xA9\xC3\xA9", "2/30", true},      // characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ProfileSim sim;
        sim.openProfile();
        sim.type(c.typed);
        engine::Text& counter = sim.textNamed(SelfProfile::kLengthTipsText);
        EXPECT_EQ(counter.text(), c.counter);
        EXPECT_EQ(counter.color(), c.wrong ? kRed : kWhite);
        EXPECT_EQ(counter.object().getComponent<engine::Outline>()->effectColor(), c.wrong ? kRed : kWhite);
        EXPECT_EQ(sim.shown(SelfProfile::kWrongTipsText), c.wrong);
        EXPECT_EQ(sim.text(SelfProfile::kInputTipsText), "");
        // Typing stopped the hint's blinking and hid it.
        EXPECT_FALSE(sim.window().findDeep(SelfProfile::kTipsImage)->activeSelf());
        sim.seconds(2.f);
        EXPECT_FALSE(sim.window().findDeep(SelfProfile::kTipsImage)->activeSelf());
    }
}

TEST(SelfProfile, TheHintBlinksEveryEightTenthsOfASecond) {
    ProfileSim sim;
    sim.openProfile();
    engine::Object& hint = *sim.window().findDeep(SelfProfile::kTipsImage);
    // Half a blink's offset puts the samples near 0.4, 1.2, 2.0 and 2.8 s, midway between changes,
    // so a few frames of drift cannot flip one.
    sim.seconds(0.4f);  // between two blinks
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(hint.activeSelf());
        sim.seconds(0.8f);
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

TEST(SelfProfile, ATypedNameIsSavedWhenTheWindowIsLeftOrCoveredAndOnlyWhenItIsRight) {
    std::string e24;
    // Each letter here is two bytes, so e24 is 48 bytes and e28 is 56; a cut made at 24 bytes
    // would keep 12 letters and fail the last case.
    for (int i = 0; i < 24; ++i) e24 += "\xC3\xA9";
    const std::string e28 = e24 + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    struct Case {
        const char* what;
        std::string typed;
        bool covered;  // another window pushed over it, else its close button
        std::string stored;
    };
    // The stored name is shorter than what the field accepts: 28 letters pass the field's limit of
    // 30 and are then cut to the first 24 on saving. A name that is too short leaves the old one
    // in place.
    const Case cases[] = {
        {"closed", "Rider", false, "Rider"},
        {"covered", "Racer", true, "Racer"},
        {"too short", "ab", false, "Old Name"},
        {"too short, covered", "ab", true, "Old Name"},
        {"28 letters", std::string(28, 'q'), false, std::string(24, 'q')},
        {"28 two-byte letters", e28, false, e24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileSim sim;
        sim.store().setString("SelfName", "Old Name");
        sim.openProfile();
        sim.type(c.typed);
        if (c.covered) {
            // Pushing leaves the profile in the stack beneath the new window, so the save here
            // must come from being covered and not from closing.
            UIMainController::instance->Push(UIType::Setting);
            EXPECT_EQ(UIMainController::instance->Stack(), (std::vector<UIType>{UIType::SelfProfile, UIType::Setting}));
        } else {
            ASSERT_TRUE(sim.tap(SelfProfile::kCloseButton));
            EXPECT_TRUE(UIMainController::instance->Stack().empty());
        }
        EXPECT_EQ(sim.store().getString("SelfName"), c.stored);
    }
}

TEST(SelfProfile, ThePickerMarksTheChoiceAndStoresItOnlyWhenItChanged) {
    ProfileSim sim;
    sim.store().setInt("SelfHeadIndex", 5);
    sim.openProfile();
    sim.press(SelfProfile::kChangeHeadButton);
    EXPECT_FALSE(sim.shown(SelfProfile::kSelfInfoPlane));
    std::vector<engine::Object*> cells = sim.cells();
    ASSERT_EQ(cells.size(), 12u);
    // Stored avatars count from 1 and cells from 0, so the stored 5 marks k == 4; the comparison
    // also catches a second mark.
    for (std::size_t k = 0; k < cells.size(); ++k) EXPECT_EQ(sim.marked(*cells[k]), k == 4) << k;
    EXPECT_EQ(cells[8]->findDeep("Image_Head")->getComponent<engine::Image>()->sprite(), "HeadSprite9");

    // The stored one chosen again: nothing is written.
    sim.store().save();
    sim.press(*cells[4]->findDeep("Button_Choose"));
    sim.press(*sim.window().findDeep("ChangeHeadPlane")->findDeep("Button_Back"));
    EXPECT_FALSE(sim.store().hasUnsavedChanges());
    EXPECT_TRUE(sim.shown(SelfProfile::kSelfInfoPlane));
    EXPECT_FALSE(sim.shown("ChangeHeadPlane"));

    sim.press(SelfProfile::kChangeHeadButton);
    EXPECT_EQ(sim.cells().size(), 12u);  // made once
    // The pointers taken at the first opening still serve, because the picker keeps its cells when
    // reopened. Of two choices in a row the last one counts: cell 8 ends as avatar 9.
    sim.press(*cells[2]->findDeep("Button_Choose"));
    sim.press(*cells[8]->findDeep("Button_Choose"));
    for (std::size_t k = 0; k < cells.size(); ++k) EXPECT_EQ(sim.marked(*cells[k]), k == 8) << k;
    sim.press(*sim.window().findDeep("ChangeHeadPlane")->findDeep("Button_Back"));
    EXPECT_EQ(sim.store().getInt("SelfHeadIndex"), 9);
    // The window's own picture follows at the next showing.
    ASSERT_TRUE(sim.tap(SelfProfile::kCloseButton));
    ASSERT_TRUE(sim.tap("Button_Profile"));
    EXPECT_EQ(sim.find(SelfProfile::kSelfHeadImage)->getComponent<engine::Image>()->sprite(), "HeadSprite9");
}

TEST(SelfProfile, TheBikeListShowsEveryBikeAndTheOnesNotOwnedInGrey) {
    ProfileSim sim;
    sim.openProfile();
    sim.press("Button_Bikes");
    EXPECT_FALSE(sim.shown(SelfProfile::kSelfInfoPlane));
    // Walks the rows afresh on each call and returns copies, so a result outlives a rebuild of the
    // list. It checks on the way that a row's icon, name and name outline share one colour, which
    // lets the icon speak for the row.
    const auto shades = [&] {
        std::vector<std::pair<std::string, engine::Color>> out;
        for (const auto& row : sim.window().findDeep("GridLayoutGroup_WeaponContent")->children()) {
            auto* name = row->findDeep("Text_WeaponName")->getComponent<engine::Text>();
            const engine::Color icon = row->findDeep("Image_Weapon")->getComponent<engine::Image>()->color();
            EXPECT_EQ(name->color(), icon) << name->text();
            EXPECT_EQ(name->object().getComponent<engine::Outline>()->effectColor(), icon) << name->text();
            out.emplace_back(name->text(), icon);
        }
        return out;
    };
    EXPECT_EQ(shades(), (std::vector<std::pair<std::string, engine::Color>>{{"Super Bike", kWhite}, {"Classic Bike", kGrey}}));
    sim.press("Button_BikesBack");
    EXPECT_TRUE(sim.shown(SelfProfile::kSelfInfoPlane));
    EXPECT_FALSE(sim.shown("ChangeWeaponPlane"));

    // Each showing reads the catalogue anew.
    WeaponManager::Instance->SetAllBikesUnlocked();
    sim.press("Button_Bikes");
    // The comparison covers the number of rows as well, so rows left from the first showing would
    // fail it as surely as an old colour.
    EXPECT_EQ(shades(), (std::vector<std::pair<std::string, engine::Color>>{{"Super Bike", kWhite}, {"Classic Bike", kWhite}}));
}

}  // namespace
