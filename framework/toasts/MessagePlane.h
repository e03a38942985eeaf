#pragma once
#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

// The ride's toast panel: warnings (yellow) before information (white), one at a time, each for
// its time; a toast may count a coin reward up on screen and pay it into the wallet.
class MessagePlane : public engine::Component {
public:
    struct Information {
        int reward = 0;  // coins to pay; negative takes coins, 0 for none
        std::string message;
        float time = 2.f;
    };

    static inline engine::Ref<MessagePlane> Instance;

    // Ignored with an empty message or a time of 0 or less.
    void ShowWarning(const std::string& message, int reward = 0, float time = 2.f);
    // Ignored with a time of 0 or less, or with neither a message nor a reward.
    void ShowInformation(const std::string& message, int reward = 0, float time = 2.f);

    // The child objects the panel works with, found by these names when it is created.
    static constexpr const char* kMessagePlane = "MessagePlane";
    static constexpr const char* kMessageText = "Text_Message";
    static constexpr const char* kRewardPlane = "RewardPlane";
    static constexpr const char* kRewardText = "Text_Reward";

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    // The next entry, warnings first; false when both queues are empty.
    bool takeNext(Information& entry, bool& isWarning);
    engine::Routine display();
    // Shows the entry just taken, for its time, then lets it fade out.
    engine::Routine showCurrent();
    engine::Routine countReward(int reward);

    std::deque<Information> informationQueue;
    std::deque<Information> warningQueue;
    std::mutex informationLock;
    std::mutex warningLock;
    Information current;
    bool currentIsWarning = false;

    engine::Ref<engine::Object> _rewardPlane;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Text> _driftText;
    engine::Ref<engine::Text> _driftNumText;
    engine::Ref<engine::Object> _messagePlane;
    engine::Ref<engine::Text> _messageText;
};
