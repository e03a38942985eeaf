/*
 * Puts the kill race on the lobby canvas: the prize badge, and a controller object that holds the
 * invitation and the result window. The invitation's buttons call the controller, which in turn
 * keeps references to the panel, its icons and the start button. The controller's tree is put
 * together first and attached to the canvas last.
 */
#include "scenes/LobbyKillRace.h"

#include <string>

#include "engine/core/Object.h"
#include "ride/killrace/TimeChallengeController.h"
#include "scenes/KillRaceWindows.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

// The result window gets one place more than this, for the player: 4 + 1 = 5.
constexpr int kOpponents = 4;

void invitation(engine::Object& root, TimeChallengeController& race) {
    engine::Object& panel = screenPanel(root, "TimeChallengeInvitation", {0.02f, 0.02f, 0.1f, 0.95f});
    text(panel, "Text_InvitationTitle", "KILL RACE", {0.f, 260.f}, 40);
    text(panel, "Text_Invitation", "Knock out the most rivals in 30 minutes and win a gun!", {0.f, 190.f}, 28)
        .object()
        .getComponent<engine::RectTransform>()
        ->setSizeDelta({1000.f, 60.f});
    engine::Image& you = image(panel, "yourIcon", "Unknown", {-440.f, 40.f}, {140.f, 140.f});
    you.setRaycastTarget(false);
    text(you.object(), "Text_You", "YOU", {0.f, -95.f}, 26);
    race.yourIcon = &you;
    text(panel, "Text_Versus", "VS", {-290.f, 40.f}, 40);
    for (int i = 0; i < kOpponents; ++i) {
        // The names count from 1 and the icons stand 180 apart: x = -140, 40, 220 and 400, to the
        // right of the VS sign.
        engine::Image& icon = image(panel, "fakePlayersIcon" + std::to_string(i + 1), "Unknown",
                                    {-140.f + 180.f * static_cast<float>(i), 40.f}, {140.f, 140.f});
        icon.setRaycastTarget(false);
        race.fakePlayersIcon.emplace_back(&icon);
    }
    engine::Object& start = button(panel, "startRaceBtn", "Start the race", {-170.f, -200.f}, {280.f, 90.f});
    // The handlers hold a plain reference to the controller. The panel is a child of the
    // controller's object, so the buttons belong to the same tree as what they call.
    onClick(start, [&race] { race.StartTimeRace(); });
    race.startRaceBtn = start.getComponent<engine::Button>();
    onClick(button(panel, "closeInvitationBtn", "Not now", {170.f, -200.f}, {220.f, 90.f}),
            [&race] { race.CloseTimeRaceInvitation(false); });
    panel.setActive(false);
    race.timeChallengeInvitation = &panel;
}
}  // namespace

void addLobbyKillRace(engine::Object& lobbyCanvas) {
    // Below the reel's and the store's buttons, clear of both.
    engine::spawn(racePrizeBadge(-480.f, -110.f), &lobbyCanvas.transform());
    auto root = engine::Object::create("TimeChallengeController");
    stretch(*root);
    auto& race = root->addComponent<TimeChallengeController>();
    invitation(*root, race);
    // The controller is passed as the KillRaceResult that the window is wired to.
    addRaceResultWindow(*root, race, kOpponents + 1);
    // Only the owning pointer moves, not the object, so the references to the controller taken
    // above still hold.
    engine::spawn(std::move(root), &lobbyCanvas.transform());
}

}  // namespace scenes
