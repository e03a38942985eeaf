#pragma once
#include <string>

#include "engine/core/Component.h"

// An older grant of consumables for a rewarded video, kept for the scenes that still carry it:
// it grants the item it was last given once the store's "GetReward" reads "true".
class rewardedVideo : public engine::Component {
public:
    std::string currentItemName;
    int noOfItemPurchased = 0;

    // Remembers the item to grant, also in the store ("currentlyPurchasedItem").
    void rewardedVideoFtn(const std::string& itemName);

private:
    void onFrame() override;
    void grant(const std::string& item);
};
