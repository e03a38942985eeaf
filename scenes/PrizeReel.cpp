#include "scenes/PrizeReel.h"

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "frontend/lobby/MainMenuScript.h"
#include "frontend/rewards/resetDailySpin.h"
#include "frontend/rewards/spinChild.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

struct Tile {
    const char* prize;  // the kind the name says
    int amount;
};

// Left to right along the strip, one tile every 3 units: the strip wraps after 33.
constexpr std::array<Tile, 11> kTiles{{
    {"cash", 500}, {"boost", 2}, {"bullet", 20}, {"timer", 1}, {"helmet", 2}, {"cash", 1000},
    {"shield", 1}, {"boost", 1}, {"bullet", 40}, {"helmet", 1}, {"cash", 2000},
}};
constexpr float kTileSpacing = spinChild::kStripLength / static_cast<float>(kTiles.size());
constexpr glm::vec3 kTileSize{2.8f, 2.f, 0.2f};
// The stage stands clear of the ground plane the lobby's bodies would rest on.
constexpr glm::vec3 kStage{0.f, 10.f, 0.f};
// The pointer over the middle tile at rest, half a unit in front of the strip.
constexpr float kPointerX = resetDailySpin::kStripHome.x + 5.f * kTileSpacing;
constexpr float kReturnSeconds = 0.5f;

engine::Object& child(engine::Object& parent, const std::string& name, glm::vec3 local) {
    engine::Object& o = parent.createChild(name);
    o.transform().setLocalPosition(local);
    return o;
}

engine::Object& trigger(engine::Object& stage, const std::string& name, glm::vec3 local, glm::vec3 size) {
    engine::Object& o = child(stage, name, local);
    auto& box = o.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setTrigger(true);
    return o;
}

resetDailySpin& addStrip(engine::Object& stage) {
    engine::Object& strip = child(stage, "ReelStrip", resetDailySpin::kStripHome);
    auto& body = strip.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    body.setConstraints(engine::Rigidbody::FreezePositionY | engine::Rigidbody::FreezePositionZ |
                        engine::Rigidbody::FreezeRotation);
    strip.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    auto& clips = strip.addComponent<engine::Animation>();
    clips.setPlayAutomatically(false);
    engine::AnimationClip back;
    back.name = resetDailySpin::kReturnClip;
    back.length = kReturnSeconds;
    back.wrapMode = engine::WrapMode::Once;
    clips.addClip(back);
    for (std::size_t i = 0; i < kTiles.size(); ++i) {
        // Solid, so the pointer's ray sees them (rays pass through triggers).
        engine::Object& tile = child(strip, kTiles[i].prize, {kTileSpacing * static_cast<float>(i), 0.f, 0.f});
        tile.addComponent<engine::BoxCollider>().setSize(kTileSize);
        tile.addComponent<engine::AudioSource>().setPlayOnAwake(false);
        tile.addComponent<spinChild>().tringSound = engine::AudioClip{"ReelTick", 0.1f};
        tile.createChild(std::to_string(kTiles[i].amount));
    }
    auto& reel = strip.addComponent<resetDailySpin>();
    reel.parent = &strip;
    reel.rewardSound = engine::AudioClip{"ReelPrize", 1.5f};
    return reel;
}
}  // namespace

resetDailySpin& addPrizeReel(engine::Object& spinPanel, MainMenuScript& menu) {
    engine::Object& stage = spinPanel.createChild("ReelStage");
    stage.transform().setLocalPosition(kStage);
    resetDailySpin& reel = addStrip(stage);
    const glm::vec3 home = resetDailySpin::kStripHome;
    // A tile that has run a spacing past the strip's left end wraps to its right end; wide enough
    // that the fastest swipe cannot step over it.
    trigger(stage, "reset", {home.x - 21.2f, home.y, home.z}, {37.6f, 4.f, 2.f});
    trigger(stage, "soundTrigger", {kPointerX, home.y, home.z}, {0.2f, 4.f, 2.f});
    reel.pointer = &child(stage, "pointer", {kPointerX, home.y, home.z - 0.5f});
    reel.target = &child(stage, "target", {kPointerX, home.y + 3.f, home.z - 1.5f});
    reel.mainmenu = &menu;
    reel.insufficientTicket = menu.insufficientTicketPanel;
    menu.spinner = reel.getComponent<engine::Rigidbody>();

    engine::Image& ticket = image(spinPanel, "ticketImage", "Ticket", {0.f, 40.f}, {120.f, 80.f});
    ticket.setRaycastTarget(false);
    reel.ticketImage = &ticket.object();
    engine::Image& firework = image(spinPanel, "firework", "Firework", {0.f, 130.f}, {500.f, 200.f});
    firework.setRaycastTarget(false);
    firework.object().setActive(false);
    reel.firework = &firework.object();
    engine::Text& won = text(spinPanel, "bonusText", "", {0.f, 220.f}, 34);
    won.object().getComponent<engine::RectTransform>()->setSizeDelta({900.f, 60.f});
    reel.bonusText = &won;
    onClick(button(spinPanel, "Button_Spin", "SPIN", {0.f, -190.f}, {240.f, 90.f}), [&reel] { reel.startSpinner(); });
    return reel;
}

}  // namespace scenes
