#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The lobby's kill-race controller "TimeChallengeController" until the race itself is built: no
// race is ever recorded and it invites to none, so the lobby's pop-ups go on to the daily calendar.
std::unique_ptr<engine::Object> lobbyKillRace();

}  // namespace scenes
