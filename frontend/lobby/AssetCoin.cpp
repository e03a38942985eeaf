/*
 * Shows the player's coin balance and counts from the old amount to the new one over several
 * frames. The change event carries the old amount; OnMoneyChanged reads the new one from the save
 * data and restarts the named routine. Events are heard just while the component is enabled, so
 * onEnable compares the label with the saved balance to catch up on changes missed meanwhile.
 */
#include "frontend/lobby/AssetCoin.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventStringEnum.h"
#include "framework/save/ArchiveData.h"
#include "framework/util/ConvertUtil.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/windows/UIMainController.h"
#include "frontend/lobby/MainMenuScript.h"

namespace {
const engine::StaticReset resetAssetCoin{[] { AssetCoin::Instance.reset(); }};

constexpr const char* kCount = "DynamicDisplayMoeny";
}  // namespace

void AssetCoin::onCreate() {
    Instance = this;
    _coinNumTxt = GameUtility::FindDeepChild<engine::Text>(object(), kCoinNumText);
    _addCoinBtn = GameUtility::FindDeepChild<engine::Button>(object(), kAddCoinButton);
    EventTriggerListener::OnClickAddListener(_addCoinBtn.get(), [this] { OnClickAddCoinBtn(); });
}

void AssetCoin::onStart() {
    currentDisplay = ArchiveData::GetInstance().GetPlayerMoney();
    show(currentDisplay);
}

void AssetCoin::onEnable() {
    if (_coinNumTxt) {
        const int shown = ConvertUtil::ToInt32(_coinNumTxt->text());
        if (shown != ArchiveData::GetInstance().GetPlayerMoney()) OnMoneyChanged(shown);
    }
    EventStringEnum::OnMoneyNumChanged.add(*this, &AssetCoin::OnMoneyChanged);
}

void AssetCoin::onDisable() { EventStringEnum::OnMoneyNumChanged.remove(*this, &AssetCoin::OnMoneyChanged); }

void AssetCoin::onDestroy() { engine::clearIfSelf(Instance, this); }

// Does nothing while one of these four windows is current, or when there is no window controller.
void AssetCoin::OnClickAddCoinBtn() {
    UIMainController* stack = UIMainController::instance.get();
    if (!stack) return;
    switch (stack->GetCurrentUIType()) {
        case UIType::LeaderBoard:
        case UIType::SelfProfile:
        case UIType::Setting:
        case UIType::ShopPlane: return;
        default: break;
    }
    if (MainMenuScript::Instance) MainMenuScript::Instance->cashBundleFtn();
}

// The saved balance must be updated before the event fires, since the target is read here and not
// passed in.
void AssetCoin::OnMoneyChanged(int oldMoney) {
    addTo = ArchiveData::GetInstance().GetPlayerMoney();
    currentDisplay = oldMoney;
    // A count still running would end on the balance it was heading for.
    stopRoutine(kCount);
    startRoutine(DynamicDisplayMoeny(addTo, oldMoney, addPerTime), kCount);
}

// time is a number of frames, not seconds. From 100 to 205 in 10, the step 10.5 rounds up to 11:
// nine steps reach 199 and the tenth lands on 205. A fall rounds towards zero, so 205 to 100 goes
// by -10 and takes 11 frames. From 100 to 95 the step is 0 and the label jumps straight to 95.
engine::Routine AssetCoin::DynamicDisplayMoeny(int to, int from, int time) {
    if (_coinNumTxt && time != 0) {
        const auto step = static_cast<long long>(std::ceil((static_cast<double>(to) - from) / time));
        long long at = from;
        if (step != 0) {
            while (at != to) {
                // A remainder shorter than a step is closed exactly; stepping past the target
                // would keep the loop from ending.
                if (std::llabs(to - at) < std::llabs(step)) at = to;
                else at += step;
                show(static_cast<int>(at));
                co_await nextFrame();
            }
        }
    }
    currentDisplay = to;
    show(to);
    co_await nextFrame();
}

void AssetCoin::show(int number) {
    if (_coinNumTxt) _coinNumTxt->setText(std::to_string(number));
}
