#pragma once

namespace engine {
class Object;
}

namespace scenes {

// The lobby's kill race on the lobby canvas: "TimeChallengeController" with its invitation
// "TimeChallengeInvitation" (the player's avatar and four opponents', `startRaceBtn`,
// `closeInvitationBtn`) and its result window, and the prize badge below the reel's button.
void addLobbyKillRace(engine::Object& lobbyCanvas);

}  // namespace scenes
