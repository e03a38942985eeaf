#pragma once
#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace scenes {

// The missile pickup (shown on the car levels only), beside the track builder's five.
std::unique_ptr<engine::Object> makeMissilePickup();
// The magnet ahead of the start, with its effect on the bike.
std::unique_ptr<engine::Object> makeMagnet(engine::Object& bike);
// The coin groups: ten coins each, every coin in its own slot behind its collect effect.
std::vector<std::unique_ptr<engine::Object>> makeCoinGroups(engine::Object& finish);

}  // namespace scenes
