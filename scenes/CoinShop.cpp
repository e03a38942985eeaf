/*
 * Wraps the shop component in an object of the same name, which the caller owns and spawns.
 */
#include "scenes/CoinShop.h"

#include "engine/core/Object.h"
#include "services/offers/CoinShopEntrypoint.h"

namespace scenes {

std::unique_ptr<engine::Object> coinShop() {
    auto root = engine::Object::create("CoinShopEntrypoint");
    root->addComponent<CoinShopEntrypoint>();
    return root;
}

}  // namespace scenes
