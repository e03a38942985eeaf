// Reordering children: the last child is drawn on top, so windows move to the end to show above.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "support/Sim.h"

namespace {

std::string order(const engine::Object& parent) {
    std::string out;
    for (const auto& child : parent.children()) out += child->name();
    return out;
}

TEST(SiblingOrder, MovesAChildAndClampsTheIndex) {
    sim::Sim sim;
    auto root = engine::Object::create("root");
    for (const char* name : {"a", "b", "c", "d"}) root->createChild(name);
    engine::Object& live = engine::spawn(std::move(root));
    engine::Object& a = *live.findChild("a");

    a.transform().setAsLastSibling();
    EXPECT_EQ(order(live), "bcda");
    EXPECT_EQ(a.transform().siblingIndex(), 3);

    a.transform().setSiblingIndex(1);
    EXPECT_EQ(order(live), "bacd");
    a.transform().setSiblingIndex(-5);
    EXPECT_EQ(order(live), "abcd");
    live.findChild("b")->transform().setSiblingIndex(99);
    EXPECT_EQ(order(live), "acdb");

    live.transform().setSiblingIndex(3);  // a root keeps its place
    EXPECT_EQ(live.transform().siblingIndex(), 0);
}

}  // namespace
