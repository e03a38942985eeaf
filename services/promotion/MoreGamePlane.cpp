/*
 * Fills a scrolling grid with a row for each promoted game and reuses the rows between rebuilds.
 * Enabling the window subscribes to list changes, shows the loading picture and then either builds
 * from the manager's list or asks the manager to load it; a later change event rebuilds the rows.
 * Rows are cloned from a hidden template found in onCreate, and are switched off rather than
 * destroyed when there are fewer games.
 */
#include "services/promotion/MoreGamePlane.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventStringEnum.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/windows/UIGameController.h"
#include "framework/windows/UIMainController.h"
#include "services/promotion/MoreGameItem.h"
#include "services/promotion/PromotionGameManager.h"

namespace {
const engine::StaticReset resetMoreGamePlane{[] { MoreGamePlane::Insatance.reset(); }};

engine::Object* childObject(const engine::Object& root, const char* name) {
    engine::Transform* found = GameUtility::FindDeepChild(root, name);
    return found ? &found->object() : nullptr;
}
}  // namespace

void MoreGamePlane::onCreate() {
    Insatance = this;
    _moreGameItemPrefab = childObject(object(), kRowTemplate);
    // The template is itself a child of the window, so it would show as an empty row if left
    // active.
    if (_moreGameItemPrefab) _moreGameItemPrefab->setActive(false);
    _loadingTips = childObject(object(), "Image_Loading");
    _closeBtn = GameUtility::FindDeepChild<engine::Button>(object(), "Button_Close");
    _layOut = object().findChild(kGrid);
    bgLeft = GameUtility::FindDeepChild<engine::RectTransform>(object(), "Image_BG_Left");
    bgRight = GameUtility::FindDeepChild<engine::RectTransform>(object(), "Image_BG_Right");
    EventTriggerListener::OnClickAddListener(_closeBtn.get(), [this] { OnClickCloseBtn(); });
}

// Clears the shared reference only if it still points here, so a newer window's registration
// survives.
void MoreGamePlane::onDestroy() { engine::clearIfSelf(Insatance, this); }

void MoreGamePlane::OnClickCloseBtn() {
    // The lobby's controller is asked first, then the ride's; with neither present the window just
    // switches itself off.
    if (UIMainController::instance) UIMainController::instance->HttpPop();
    else if (UIGameController::instance) UIGameController::instance->PopMoreGame();
    else object().setActive(false);
}

void MoreGamePlane::onEnable() {
    // Subscribed before the load below, so a change raised while it runs still reaches this
    // window.
    EventStringEnum::OnCommonRecommentedIconChanged.add(*this, &MoreGamePlane::UpdateMoreGameItems);
    if (_loadingTips) _loadingTips->setActive(true);
    if (PromotionGameManager* manager = PromotionGameManager::instance.get()) {
        if (!manager->CommonPromotionGameInfoList().empty()) UpdateMoreGameItems();
        else manager->LocalLoadJsonData();
    }
    if (LoadingOnces* root = LoadingOnces::Instance.get(); root && root->screenWidth > 0.f) {
        // Each background gets half the width and the full height: a 1920 by 1080 screen gives two
        // of 960 by 1080.
        const glm::vec2 half{root->screenWidth * 0.5f, root->screenHeight};
        for (engine::RectTransform* background : {bgLeft.get(), bgRight.get()})
            if (background) background->setSizeDelta(half);
    }
}

void MoreGamePlane::onDisable() {
    EventStringEnum::OnCommonRecommentedIconChanged.remove(*this, &MoreGamePlane::UpdateMoreGameItems);
}

void MoreGamePlane::UpdateMoreGameItems() {
    if (_loadingTips) _loadingTips->setActive(false);
    if (!PromotionGameManager::instance || !_moreGameItemPrefab || !_layOut) return;
    std::vector<CommonPromotionGameInfo> games = PromotionGameManager::instance->GetMoreGameIconListWithOutSelf();
    // Lower weights come first and equal ones keep their order: A, B and C with weights 2, 1 and 2
    // become B, A, C. The sort works on a local copy, not on the manager's list.
    std::stable_sort(games.begin(), games.end(),
                     [](const CommonPromotionGameInfo& a, const CommonPromotionGameInfo& b) { return a.showWeight < b.showWeight; });
    // Switching all rows off first leaves the surplus hidden: with five rows and three games, the
    // last two stay off for reuse.
    for (auto& row : _moreGameItemList)
        if (row) row->object().setActive(false);
    // References to rows that no longer exist must go before the loop, which dereferences the list
    // by index.
    std::erase_if(_moreGameItemList, [](const engine::Ref<MoreGameItem>& row) { return !row; });
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Each pass adds at most the one row it lacks, so index i is valid by the time it is used
        // below.
        if (i >= _moreGameItemList.size()) {
            engine::Object& made = engine::instantiate(*_moreGameItemPrefab, &_layOut->transform());
            made.setName(kRowTemplate);
            made.setActive(true);
            made.transform().setLocalScale(glm::vec3(1.f));
            made.transform().setLocalPosition(glm::vec3(0.f));
            MoreGameItem* item = made.getComponent<MoreGameItem>();
            if (!item) return;
            _moreGameItemList.emplace_back(item);
        }
        MoreGameItem& row = *_moreGameItemList[i];
        row.object().setActive(true);
        row.UpdateMoreGameItem(games[i]);
    }
}
