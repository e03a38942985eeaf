#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The count of rewarded videos watched from the garage ("AccumulateWatchedVideo") and what they
// unlock: every item whose threshold the count has reached is granted, the garage's watch-video
// button shows the count over the threshold of the item on display (or over the last threshold),
// and past the last threshold each video pays coins.
class RewardedVideoCounter : public engine::Component {
public:
    // A table of thresholds, enumerated in its order.
    using Table = std::vector<std::pair<std::string, int>>;

    // Set when created; cleared when destroyed only if it is still this one.
    static engine::Ref<RewardedVideoCounter> Instance;

    engine::Ref<engine::Button> _WatchVideoBtn;
    engine::Ref<engine::Text> _VideoCounterTxt;
    // Reloaded from the store before every use.
    int _AccumulateWatchedVideo = 0;
    int _UnlockAllThreshold = 99;
    int _CurrRewardThreshold = 99;
    // The ownership key (a bike: its name) of the item on display; empty when none.
    std::string _CurrReward;

    // Ownership keys, bikes by name, riders and consumables.
    static const Table _WeaponRewardTable;
    static const Table _BikeRewardTable;
    static const Table _RiderRewardTable;
    static const Table _ConsumablesRewardTable;

    // No item targeted: the count over the last threshold.
    void ResetCounter();
    // The item on display becomes the target; one whose threshold the count has reached is granted now.
    void SetCurrReward(const std::string& reward);
    // Equips an unlocked item by its ownership key.
    static void UseReward(const std::string& key);
    void OnClickWatchVideo();
    void OnRewardVideoComplete(bool complete);
    // The button works exactly while a rewarded video is ready.
    void UpdateBtnAvail();
    bool TryGetWeaponReward();
    bool TryGetBikeReward();
    bool TryGetRiderReward();
    bool TryGetConsumablesReward();

    static constexpr const char* kCountKey = "AccumulateWatchedVideo";
    // Coins for each video past the last threshold.
    static constexpr int kCoinsPastTheEnd = 1000;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    int reloadCount();
    void showCount(int threshold, const char* caption);
    // What the tried-weapon offer hears when a pass grants the target.
    enum class Offer { Nothing, Told, EquippedAndTold };
    // The grant pass over a table of ownership keys.
    bool grant(const Table& table, Offer offer);
    // Tells the item panel of a grant, while the garage is the window on top.
    static void tellItemPanel(const std::string& key);
};
