#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// "CoinShopEntrypoint": the coin and video sales of the lobby's and the ride's panels.
std::unique_ptr<engine::Object> coinShop();

}  // namespace scenes
