/*
 * Shows the player's money and animates its changes. onStart shows the balance at once, while a
 * money event restarts the count routine from the old balance toward the one ArchiveData now
 * holds. The listener is held from onEnable to onDisable, so a disabled counter does not react.
 */
#include "frontend/widgets/InGameCashMonitor.h"

#include <cmath>
#include <cstdlib>

#include "engine/ui/Text.h"
#include "framework/events/EventStringEnum.h"
#include "framework/save/ArchiveData.h"

namespace {
constexpr const char* kCount = "CountMoney";
}

void InGameCashMonitor::onStart() {
    currentDisplay = ArchiveData::GetInstance().GetPlayerMoney();
    show(currentDisplay);
}

void InGameCashMonitor::onEnable() { EventStringEnum::OnMoneyNumChanged.add(*this, &InGameCashMonitor::OnMoneyChanged); }

void InGameCashMonitor::onDisable() {
    EventStringEnum::OnMoneyNumChanged.remove(*this, &InGameCashMonitor::OnMoneyChanged);
}

void InGameCashMonitor::OnMoneyChanged(int oldMoney) {
    addTo = ArchiveData::GetInstance().GetPlayerMoney();
    currentDisplay = oldMoney;
    // A count still running would go on toward the balance it was heading for.
    stopRoutine(kCount);
    startRoutine(count(oldMoney, addTo), kCount);
}

engine::Routine InGameCashMonitor::count(int from, int to) {
    // The quotient is rounded toward positive infinity: a rise of 120 over 50 gives 3 a frame and
    // takes 40 frames, a fall of 120 gives -2 and takes 60. A fall of less than 50 gives 0, which
    // skips the loop and shows the balance at once.
    const long long step =
        addPerTime > 0 ? static_cast<long long>(std::ceil((static_cast<double>(to) - from) / addPerTime)) : 0;
    long long at = from;
    while (step != 0 && at != to) {
        // A remainder smaller than a step is taken whole; otherwise the count would jump past its
        // goal and the loop would not end.
        if (std::llabs(to - at) < std::llabs(step)) at = to;
        else at += step;
        currentDisplay = static_cast<int>(at);
        show(currentDisplay);
        co_await nextFrame();
    }
    currentDisplay = to;
    show(to);
}

void InGameCashMonitor::show(int number) {
    if (_coinNumTxt) _coinNumTxt->setText(std::to_string(number));
}
