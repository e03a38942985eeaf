/*
 * Checks that overlay draws last for a single frame. A component adds them in its late update, the
 * test advances the Sim and then reads the list, and sim.screen() reports the same draws as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/render/Overlay.h"
#include "engine/core/Time.h"
#include "support/Sim.h"

using engine::Overlay;
using engine::OverlayDraw;

namespace {

// Tints the screen while Space is held and writes the frame count, as a camera or an fps
// counter does from its late update.
class Painter : public engine::Component {
    // The tint is added before the text, so with Space held the tint has index 0 and the text
    // index 1; otherwise the text comes first.
    void onLateFrame() override {
        if (engine::Input::getKey(engine::Key::Space)) Overlay::tint({0.88f, 0.51f, 0.05f, 0.1f});
        Overlay::text({0.f, 0.f, 200.f, 200.f}, "FPS:" + std::to_string(engine::Time::frameCount()), engine::colors::white,
                      20);
    }
};

TEST(OverlayTest, HoldsOnlyTheLastFramesDraws) {
    sim::Sim sim;
    auto o = engine::Object::create("Painter");
    o->addComponent<Painter>();
    engine::spawn(std::move(o));

    engine::Input::holdKey(engine::Key::Space, true);
    sim.frames(2);
    // Two frames made two draws each, so a count of 2 and not 4 shows that the earlier frame was
    // dropped.
    ASSERT_EQ(Overlay::draws().size(), 2u);
    EXPECT_EQ(Overlay::draws()[0].kind, OverlayDraw::Kind::Tint);
    // The tint call names no rectangle and covers the whole screen.
    EXPECT_EQ(Overlay::draws()[0].rect.size(), glm::vec2(1334.f, 750.f));
    EXPECT_EQ(Overlay::draws()[1].text, "FPS:2");
    EXPECT_EQ(Overlay::draws()[1].fontSize, 20);
    const std::string screen = sim.screen();
    EXPECT_NE(screen.find("overlay tint 0.88 0.51 0.05 0.1\n"), std::string::npos) << screen;
    EXPECT_NE(screen.find("overlay text 0 0 200 200 \"FPS:2\"\n"), std::string::npos) << screen;

    engine::Input::holdKey(engine::Key::Space, false);
    sim.frames(1);
    ASSERT_EQ(Overlay::draws().size(), 1u);
    EXPECT_EQ(Overlay::draws()[0].text, "FPS:3");
    EXPECT_EQ(sim.screen().find("overlay tint"), std::string::npos);

    engine::destroy(*engine::find("Painter"));
    // Two frames, so the check holds whether the object goes at once or at the end of a frame.
    sim.frames(2);
    EXPECT_TRUE(Overlay::draws().empty());
}

}  // namespace
