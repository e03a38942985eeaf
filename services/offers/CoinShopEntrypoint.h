#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Coin sales of tracks and consumables and free consumables for a rewarded video. Nothing in a
// scene carries it yet; the track list and the bundle panels ask it only while it is there.
class CoinShopEntrypoint : public engine::Component {
public:
    static inline engine::Ref<CoinShopEntrypoint> Instance;

    // A track for `price` coins.
    virtual void BuyProductWithCoins(const std::string& /*productId*/, int /*price*/) {}
    // A consumable for coins, the goods given as "id,price,count" or "id,count".
    virtual void BuyProductWithCoins(const std::string& /*product*/) {}
    // A consumable for a rewarded video, the goods given as "id,count".
    virtual void BuyProductWithRewardAds(const std::string& /*product*/) {}
};
