#pragma once
#include <memory>

namespace engine {
class Object;
}
class KillRaceResult;

namespace scenes {

// The kill race's result window under `parent` ("timeRaceResult": the standings page
// "resultPanel" with `places` places and the prize page "prizePanel"), wired to `race`.
engine::Object& addRaceResultWindow(engine::Object& parent, KillRaceResult& race, int places);
// The prize badge "RacePrizeManager", to stand at that point of its parent.
std::unique_ptr<engine::Object> racePrizeBadge(float x, float y);

// Avatars, prize guns and the you-marker of a place are this many wide.
inline constexpr int kRacePlaces = 5;

}  // namespace scenes
