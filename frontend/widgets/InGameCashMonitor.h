#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A coin counter that counts up (or down) to the wallet whenever it changes, one step a frame.
class InGameCashMonitor : public engine::Component {
public:
    engine::Ref<engine::Text> _coinNumTxt;
    // The balance the count is heading for, and the one shown now.
    int addTo = 0;
    int currentDisplay = 0;
    // Frames a whole count takes.
    int addPerTime = 50;

    // The wallet event: `oldMoney` is the balance before the change.
    void OnMoneyChanged(int oldMoney);

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    engine::Routine count(int from, int to);
    void show(int number);
};
