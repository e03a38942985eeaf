#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The coin counter of the lobby's top bar: it counts to each new balance of the wallet, and its
// add-coins button opens the lobby's cash-bundle panel. Its number is the child "Text_Num", its
// button "Button_Add".
class AssetCoin : public engine::Component {
public:
    static constexpr const char* kCoinNumText = "Text_Num";
    static constexpr const char* kAddCoinButton = "Button_Add";

    static inline engine::Ref<AssetCoin> Instance;

    engine::Ref<engine::Text> _coinNumTxt;
    engine::Ref<engine::Button> _addCoinBtn;
    int addTo = 0;
    int currentDisplay = 0;
    // A change of N coins moves ceil(N / 50) a frame.
    int addPerTime = 50;

    // The lobby's cash-bundle panel, unless a window is on top that has its own way or this is a ride.
    void OnClickAddCoinBtn();
    // The wallet event: the balance before the change.
    void OnMoneyChanged(int oldMoney);

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    engine::Routine DynamicDisplayMoeny(int to, int from, int time);
    void show(int number);
};
