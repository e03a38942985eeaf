#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Coin sales of tracks and consumables, and free consumables for a rewarded video, in the lobby
// and in a ride. The track list and the bundle panels' buttons call it with their goods; a grant
// during a ride refills the gauges, closes the buy panels or revives the rider.
class CoinShopEntrypoint : public engine::Component {
public:
    static inline engine::Ref<CoinShopEntrypoint> Instance;

    // The goods of a button: "id,price,count" or "id,count" (then the price is 500).
    struct Goods {
        std::string id;
        int price = 0;
        int count = 0;
    };
    static constexpr int kDefaultPrice = 500;
    // Nothing when the count or the price is not a whole decimal number.
    static std::optional<Goods> ParseGoods(const std::string& product);
    // The stored counter an id adds to ("boosts", "timers", ...); "" for an id outside the table.
    static std::string CounterOf(const std::string& id);

    // The consumable waiting for its video, as "id,count"; "" when none.
    std::string currentlyPurchasedItem;
    // The player's bike root in a ride.
    engine::Ref<engine::Object> player;
    bool isGamePlay = false;

    // A track for `price` coins.
    virtual void BuyProductWithCoins(const std::string& productId, int price);
    // A consumable for coins.
    virtual void BuyProductWithCoins(const std::string& product);
    // A consumable for a rewarded video.
    virtual void BuyProductWithRewardAds(const std::string& product);
    void OnRewardVideoComplete(bool complete);
    void HandlePurchaseSuccessInGamePlay(const std::string& productId);
    void boostCollection();
    void timerCollection();
    void GetPlayer();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    // The player, looked up now when the delayed look-up has not found it yet (it waits on scaled
    // time, which the ride's panels stop).
    engine::Object* findPlayer();
    void closeCombatBundles();
};
