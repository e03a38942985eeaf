/*
 * Checks the text picture of the UI that sim.screen() returns and the lookup done by sim.text().
 * Each test starts a Sim, builds a small widget tree with the uitest helpers and compares the
 * printed lines, or a fragment of them, with a fixed string. Those strings pin down the order of
 * the lines, the indentation, the number format and the press state, so a change to any of these
 * has to be made here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

using engine::Object;

namespace {

// The screen without its first line (the scene name belongs to the App).
std::string widgetsShown(sim::Sim& sim) {
    const std::string all = sim.screen();
    // Without a line break find() gives npos, and npos + 1 wraps to 0, so the whole text comes
    // back instead of an exception.
    return all.substr(all.find('\n') + 1);
}

TEST(UiDescribe, ShowsVisibleWidgetsByCanvasOrderThenHierarchy) {
    sim::Sim sim;
    // Made first but drawn on top: it comes last.
    Object& front = uitest::canvas("UIRootFront", 5);
    uitest::button(front, "Button_Close", "X");

    Object& back = uitest::canvas("UIRootBack", 0);
    Object& bar = uitest::widget(back, "TopBar");
    uitest::text(bar, "Text_Num", "1,200");
    // Locked by its own flag, while Button_Locked below is locked by a group on its parent. Both
    // must read (cannot press).
    uitest::button(bar, "Button_Add", "+").setInteractable(false);
    // The line break has to be printed as a backslash and an n, or one widget would spread over
    // two lines of the picture.
    uitest::text(bar, "Text_Tips", "two\nlines");
    auto& fill = uitest::widget(back, "Image_Fill").addComponent<engine::Image>();
    fill.setType(engine::ImageType::Filled);
    fill.setFillAmount(0.25f);
    uitest::widget(back, "Image_Bg").addComponent<engine::Image>();  // a whole image says nothing
    uitest::text(back, "Text_Clear", "unseen").setAlpha(0.f);
    // Hidden and Faded drop their children in two ways, through an inactive parent and through a
    // group with alpha 0. Text_Clear above does it with its own alpha.
    Object& hidden = uitest::widget(back, "Hidden");
    uitest::text(hidden, "Text_Hidden", "unseen");
    hidden.setActive(false);
    Object& faded = uitest::widget(back, "Faded");
    faded.addComponent<engine::CanvasGroup>().setAlpha(0.f);
    uitest::button(faded, "Button_Faded", "unseen");
    Object& locked = uitest::widget(back, "Locked");
    locked.addComponent<engine::CanvasGroup>().setInteractable(false);
    uitest::button(locked, "Button_Locked");

    sim.frames(1);
    // TopBar and Locked have nothing to show and print no line, yet they still indent their
    // children by two spaces. That puts Text_Num four spaces in and Image_Fill two.
    EXPECT_EQ(widgetsShown(sim),
              "canvas UIRootBack\n"
              "    text Text_Num \"1,200\"\n"
              "    button Button_Add (cannot press)\n"
              "      text Text \"+\"\n"
              "    text Text_Tips \"two\\nlines\"\n"
              "  image Image_Fill fill 0.25\n"
              "    button Button_Locked (cannot press)\n"
              "canvas UIRootFront\n"
              "  button Button_Close (can press)\n"
              "    text Text \"X\"\n");
}

TEST(UiDescribe, ShowsTogglesSlidersAndFieldsWithTheirValues) {
    sim::Sim sim;
    Object& settings = uitest::canvas("Setting");
    // Side by side, each on its own image.
    const auto row = [&](const char* name, float x) -> Object& {
        // The rows stand 150 apart and a widget is 100 wide, which leaves gaps of 50. If they
        // overlapped, a later row would cover an earlier one and change its press state.
        Object& o = uitest::widget(settings, name, {x, 0.f});
        uitest::face(o);
        return o;
    };
    row("Toggle_Music", -300.f).addComponent<engine::Toggle>().setIsOn(true);
    auto& weather = row("Toggle_Weather", -150.f).addComponent<engine::Toggle>();
    weather.setInteractable(false);
    auto& slider = row("Slider", 0.f).addComponent<engine::Slider>();
    // Printed as 0.38, because the picture rounds to two decimals.
    slider.setValue(0.375f);
    row("InputField_Name", 150.f).addComponent<engine::InputField>().setText("Guest");
    EXPECT_EQ(widgetsShown(sim),
              "canvas Setting\n"
              "  toggle Toggle_Music on (can press)\n"
              "  toggle Toggle_Weather off (cannot press)\n"
              "  slider Slider 0.38 of 0..1 (can press)\n"
              "  input InputField_Name \"Guest\" (can press)\n");
}

TEST(UiDescribe, AButtonUnderSomethingElseCannotBePressed) {
    struct Case {
        const char* what;
        bool coverTakesFingers;
        const char* shown;
    };
    const Case cases[] = {
        {"covered", true, "button Button_Rank (cannot press)"},
        {"under a cover that lets fingers through", false, "button Button_Rank (can press)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Sim sim;
        uitest::button(uitest::canvas("Lobby", 0), "Button_Rank");
        Object& cover = uitest::widget(uitest::canvas("Window", 1), "Panel");
        // Anchors from corner to corner stretch the panel over its canvas, so it lies over the
        // button in both cases and only the raycast flag differs.
        cover.getComponent<engine::RectTransform>()->setAnchors({0.f, 0.f}, {1.f, 1.f});
        uitest::face(cover).setRaycastTarget(c.coverTakesFingers);
        EXPECT_NE(sim.screen().find(c.shown), std::string::npos) << sim.screen();
    }
}

TEST(UiDescribe, TextOfAnObjectIsItsOwnTextOrItsFirstTextChild) {
    sim::Sim sim;
    Object& root = uitest::canvas("Canvas");
    uitest::text(root, "Text_Title", "GARAGE");
    uitest::button(root, "Button_Buy", "BUY");
    uitest::widget(root, "Empty");

    EXPECT_EQ(sim.text("Text_Title"), "GARAGE");
    EXPECT_EQ(sim.text("Button_Buy"), "BUY");
    // An object without text and a name that does not exist give the same answer, so a caller
    // cannot tell them apart by it.
    EXPECT_EQ(sim.text("Empty"), std::nullopt);
    EXPECT_EQ(sim.text("Nowhere"), std::nullopt);
}

}  // namespace
