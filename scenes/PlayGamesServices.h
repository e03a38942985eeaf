#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The lobby's "PlayGamesServicesManager": the games service's sign-in, cloud sync and leaderboard.
std::unique_ptr<engine::Object> playGamesServicesObject();

}  // namespace scenes
