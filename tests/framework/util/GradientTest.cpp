// The vertical gradient over a graphic's vertices.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "framework/util/Gradient.h"
#include "support/Sim.h"

namespace {

// Runs the gradient over small hand-made vertex lists and checks the colours it leaves. Vertices
// start as 9, 9, 9, 9, which matches neither end colour, so a vertex that was not written stands
// out. The fixture's end colours rise in some channels and fall in another.
UIVertex at(float y) { return UIVertex{{0.f, y, 0.f}, {9, 9, 9, 9}}; }

class GradientEffect : public ::testing::Test {
protected:
    void SetUp() override {
        auto holder = engine::Object::create("Label");
        gradient = &holder->addComponent<Gradient>();
        gradient->topColor = {255, 200, 0, 255};
        gradient->bottomColor = {0, 100, 255, 55};
        engine::spawn(std::move(holder));
    }
    sim::Sim sim;
    Gradient* gradient = nullptr;
};

TEST_F(GradientEffect, BlendsFromTheLowestToTheHighestVertexTruncatingEachChannel) {
    // Heights span -10 to 10, so y 5 blends at 0.75: red is 255 × 0.75 = 191.25, kept as 191, and
    // blue is 255 × 0.25 = 63.75, kept as 63 rather than 64.
    std::vector<UIVertex> mesh = {at(10.f), at(-10.f), at(0.f), at(5.f)};
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color, (Color32{255, 200, 0, 255}));
    EXPECT_EQ(mesh[1].color, (Color32{0, 100, 255, 55}));
    EXPECT_EQ(mesh[2].color, (Color32{127, 150, 127, 155}));
    EXPECT_EQ(mesh[3].color, (Color32{191, 175, 63, 205}));
}

TEST_F(GradientEffect, AFlatMeshTakesTheBottomColourAndAnEmptyOneStaysEmpty) {
    // Equal heights leave a span of zero, which cannot be divided by.
    std::vector<UIVertex> flat = {at(3.f), at(3.f)};
    gradient->ModifyMesh(flat);
    EXPECT_EQ(flat[0].color, gradient->bottomColor);
    EXPECT_EQ(flat[1].color, gradient->bottomColor);
    std::vector<UIVertex> empty;
    gradient->ModifyMesh(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(GradientEffect, ADisabledEffectLeavesTheColours) {
    gradient->setEnabled(false);
    std::vector<UIVertex> mesh = {at(0.f), at(1.f)};
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[1].color, (Color32{9, 9, 9, 9}));
}

}  // namespace
