/*
 * Checks the arithmetic of UI rectangles: where anchors, pivot and size put a widget, how a scaler
 * turns the screen size into a canvas size, and how an image limits its fill amount. The values
 * are read straight after the setters without running a frame, so these results have to be up to
 * date at once. The expected numbers build on the default screen of 1334 x 750.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

using engine::Object;
using engine::RectTransform;

namespace {

TEST(UiRect, AnchoredPositionIsMeasuredFromTheAnchorInTheParent) {
    sim::Sim sim;
    Object& root = uitest::canvas("Canvas");  // covers the 1334 x 750 screen
    auto& rootRect = *root.getComponent<RectTransform>();
    EXPECT_EQ(rootRect.size(), glm::vec2(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight));

    auto& corner = *uitest::widget(root, "TopLeft").getComponent<RectTransform>();
    corner.setAnchors({0.f, 1.f}, {0.f, 1.f});
    corner.setPivot({0.f, 1.f});
    corner.setSizeDelta({200.f, 100.f});
    corner.setAnchoredPosition({10.f, -20.f});
    // The local position counts from the middle of the canvas, whose top-left corner is therefore
    // at (-667, 375).
    EXPECT_EQ(glm::vec2(corner.transform().localPosition()), glm::vec2(-667.f + 10.f, 375.f - 20.f));
    // Screen coordinates start at the lower left, so the lower edge is 20 + 100 below the top, at
    // 630.
    EXPECT_EQ(corner.screenRect().min(), glm::vec2(10.f, 750.f - 20.f - 100.f));
    EXPECT_EQ(corner.screenRect().size(), glm::vec2(200.f, 100.f));

    // Moving the transform moves the anchored position; re-anchoring keeps it.
    corner.transform().setLocalPosition({-600.f, 300.f, 0.f});
    // Measured from the top-left anchor again: -600 + 667 = 67 and 300 - 375 = -75.
    EXPECT_EQ(corner.anchoredPosition(), glm::vec2(67.f, -75.f));
    corner.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_EQ(corner.anchoredPosition(), glm::vec2(67.f, -75.f));

    // Stretched anchors take a share of the parent's size.
    auto& bar = *uitest::widget(root, "BottomBar").getComponent<RectTransform>();
    bar.setAnchors({0.f, 0.f}, {1.f, 0.f});
    bar.setSizeDelta({-34.f, 120.f});
    // The width is the anchors' full span plus the delta, 1334 - 34 = 1300. The vertical anchors
    // coincide, so the height is the delta alone.
    EXPECT_EQ(bar.size(), glm::vec2(1300.f, 120.f));
}

TEST(UiRect, AScalerMatchesTheScreensWidthOrHeight) {
    struct Case {
        float width, height, match, factor;
    };
    // The factor compares the screen with 1334 x 750. Match 0 takes the width, 2668 / 1334 = 2,
    // and match 1 the height. In the last case the ratios are 2 and 4, and halfway between them is
    // their geometric mean, the root of 8.
    const Case cases[] = {
        {1334.f, 750.f, 0.f, 1.f}, {2668.f, 750.f, 0.f, 2.f}, {2668.f, 750.f, 1.f, 1.f},
        {2668.f, 3000.f, 0.5f, std::sqrt(8.f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        sim::Sim sim;
        engine::Screen::setSize(c.width, c.height);
        Object& root = uitest::canvas("Canvas");
        root.addComponent<engine::CanvasScaler>().setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(root.getComponent<engine::Canvas>()->scaleFactor(), c.factor, 1e-5f);
        // The canvas is measured in scaled units: 2668 pixels at factor 2 make it 1334 wide.
        EXPECT_NEAR(root.getComponent<RectTransform>()->width(), c.width / c.factor, 1e-2f);
    }
    sim::Sim fresh;  // a new run starts with the default screen again
    EXPECT_EQ(engine::Screen::width(), engine::Screen::kDefaultWidth);
}

TEST(UiRect, FillAmountStaysWithinZeroAndOne) {
    sim::Sim sim;
    auto& image = uitest::widget(uitest::canvas("Canvas"), "Image_Fill").addComponent<engine::Image>();
    // NaN needs a case of its own because comparisons with it are false, so a plain clamp can let
    // it through. The final 1 shows that the image still takes values afterwards.
    const std::pair<float, float> cases[] = {
        {0.4f, 0.4f}, {-1.f, 0.f}, {3.f, 1.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}, {1.f, 1.f}};
    for (const auto& [given, kept] : cases) {
        image.setFillAmount(given);
        EXPECT_EQ(image.fillAmount(), kept) << given;
    }
}

}  // namespace
