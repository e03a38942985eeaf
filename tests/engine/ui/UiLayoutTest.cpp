/*
 * Checks where the grid, row and column groups put their children, and how a scroll view moves its
 * content. The helpers give groups and children a top-left pivot, so the expected positions can be
 * worked out by adding up padding, sizes and spacing, with y going negative downwards. Settings
 * are made first, then one frame runs the layout, and only then are positions read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

using engine::Object;
using engine::RectTransform;

namespace {

// A group rectangle of 500 x 300 with its pivot at the top-left, so child positions read plainly.
Object& groupObject(Object& parent, const char* name) {
    Object& o = uitest::widget(parent, name);
    auto& rect = *o.getComponent<RectTransform>();
    rect.setPivot({0.f, 1.f});
    rect.setSizeDelta({500.f, 300.f});
    return o;
}

std::vector<RectTransform*> addChildren(Object& group, int count) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < count; ++i) {
        auto* rect = uitest::widget(group, "Cell" + std::to_string(i)).getComponent<RectTransform>();
        // With the pivot at the top-left, a child's position is that of its corner and does not
        // depend on its size.
        rect->setPivot({0.f, 1.f});
        out.push_back(rect);
    }
    return out;
}

TEST(UiLayout, AGridFillsRowsByItsConstraint) {
    struct Case {
        const char* what;
        engine::GridConstraint constraint;
        engine::GridAxis axis;
        std::vector<glm::vec2> positions;  // of the five cells, relative to the group's top-left
    };
    // Padding puts the first cell at (5, -5). The next column is 150 + 10 = 160 further right and
    // the next row 60 + 10 = 70 further down, which gives x 5, 165, 325 and y -5, -75, -145. In
    // the flexible case the padding leaves 490: three cells need 470, four would need 630.
    const Case cases[] = {
        {"flexible: 500 holds three cells of 150 with spacing 10", engine::GridConstraint::Flexible,
         engine::GridAxis::Horizontal, {{5, -5}, {165, -5}, {325, -5}, {5, -75}, {165, -75}}},
        {"two columns", engine::GridConstraint::FixedColumnCount, engine::GridAxis::Horizontal,
         {{5, -5}, {165, -5}, {5, -75}, {165, -75}, {5, -145}}},
        {"two rows, filled down first", engine::GridConstraint::FixedRowCount, engine::GridAxis::Vertical,
         {{5, -5}, {5, -75}, {165, -5}, {165, -75}, {325, -5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Sim sim;
        Object& gridObject = groupObject(uitest::canvas("Canvas"), "GridLayoutGroup_Content");
        auto& grid = gridObject.addComponent<engine::GridLayoutGroup>();
        grid.setCellSize({150.f, 60.f});
        grid.setSpacing({10.f, 10.f});
        grid.setPadding({5.f, 5.f, 5.f, 5.f});
        grid.setConstraint(c.constraint);
        // Set in all the cases; the flexible one must ignore it and still make three columns.
        grid.setConstraintCount(2);
        grid.setStartAxis(c.axis);
        // One child more than there are expected positions: the sixth is switched off below.
        const auto cells = addChildren(gridObject, 6);
        cells[5]->object().setActive(false);  // inactive children take no cell
        sim.frames(1);
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_EQ(cells[i]->anchoredPosition(), c.positions[i]) << i;
            // The grid imposes its cell size on the children, unlike the row and column below,
            // which keep theirs.
            EXPECT_EQ(cells[i]->size(), glm::vec2(150.f, 60.f));
        }
    }
}

TEST(UiLayout, RowsAndColumnsKeepTheirChildrensSizes) {
    sim::Sim sim;
    Object& root = uitest::canvas("Canvas");
    Object& rowObject = groupObject(root, "Row");
    auto& row = rowObject.addComponent<engine::HorizontalLayoutGroup>();
    row.setSpacing(4.f);
    // The first number is the left padding and the third the top one, as the first item's position
    // (10, -2) shows.
    row.setPadding({10.f, 0.f, 2.f, 0.f});
    auto items = addChildren(rowObject, 3);
    items[1]->setSizeDelta({50.f, 20.f});
    Object& columnObject = groupObject(root, "Column");
    columnObject.addComponent<engine::VerticalLayoutGroup>().setSpacing(1.f);
    auto rows = addChildren(columnObject, 2);
    rows[0]->setSizeDelta({30.f, 40.f});
    sim.frames(1);
    EXPECT_EQ(items[0]->anchoredPosition(), glm::vec2(10.f, -2.f));
    // 10 + 100 + 4 = 114 for the second item. The third follows at 114 + 50 + 4 = 168, using the
    // second one's own width of 50.
    EXPECT_EQ(items[1]->anchoredPosition(), glm::vec2(114.f, -2.f));
    EXPECT_EQ(items[2]->anchoredPosition(), glm::vec2(168.f, -2.f));
    EXPECT_EQ(rows[1]->anchoredPosition(), glm::vec2(0.f, -41.f));
    // The height is the top padding of 2 plus the tallest child, 100.
    EXPECT_EQ(row.preferredSize(), glm::vec2(10.f + 100.f + 4.f + 50.f + 4.f + 100.f, 102.f));
}

TEST(UiLayout, AScrollViewBringsAnItemIntoView) {
    sim::Sim sim;
    Object& root = uitest::canvas("Canvas");
    Object& view = uitest::widget(root, "Scroll");
    view.getComponent<RectTransform>()->setSizeDelta({200.f, 100.f});
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setHorizontal(false);
    Object& contentObject = uitest::widget(view, "Content");
    auto& content = *contentObject.getComponent<RectTransform>();
    // Anchored along the top edge of the view and as wide as it. With the pivot at the top too,
    // the content's y is the distance scrolled down.
    content.setAnchors({0.f, 1.f}, {1.f, 1.f});
    content.setPivot({0.5f, 1.f});
    content.setSizeDelta({0.f, 0.f});
    auto& column = contentObject.addComponent<engine::VerticalLayoutGroup>();
    // The column sets its own height from its rows. Without this the content would stay 0 tall and
    // there would be nothing to scroll.
    column.setFitsHeight(true);
    auto rows = addChildren(contentObject, 10);  // ten rows of 100: 1000 tall in a view 100 tall
    scroll.setContent(&content);
    std::vector<glm::vec2> heard;
    scroll.onValueChanged.addListener([&](glm::vec2 p) { heard.push_back(p); });
    sim.frames(1);

    EXPECT_EQ(content.size(), glm::vec2(200.f, 1000.f));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.f);  // the top shows
    // 1 is the top and 0 the bottom, where the content has moved up by 1000 - 100 = 900.
    scroll.setVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 900.f);
    scroll.scrollTo(*rows[4]);  // its middle is 450 down: 400 scrolled of 900
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 400.f);
    // The position counts from the bottom: 1 - 400 / 900 = 5 / 9.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 5.f / 9.f, 1e-6f);
    scroll.scrollTo(*rows[0]);  // as far as the content allows
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.f);
    // One event for the set position and one for each scrollTo(). The layout frame itself sent
    // none.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(scroll.horizontalNormalizedPosition(), 0.f);
}

}  // namespace
