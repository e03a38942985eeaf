/*
 * Shows one avatar in a grid cell and reports a click on it to ChangeHeadPlane, which hands out
 * the cell's number and picture through Init.
 */
#include "frontend/profile/HeadIconItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/profile/ChangeHeadPlane.h"

void HeadIconItem::onCreate() {
    _headImg = GameUtility::FindDeepChild<engine::Image>(object(), kHeadImage);
    _chooseImg = GameUtility::FindDeepChild<engine::Image>(object(), kChooseImage);
    _chooseBtn = GameUtility::FindDeepChild<engine::Button>(object(), kChooseButton);
    EventTriggerListener::OnClickAddListener(_chooseBtn.get(), [this] { OnClickChooseBtn(); });
}

void HeadIconItem::Init(int imageIndex, const std::string& sprite, int currentIndex) {
    // The number must be set before SetChooseImgState runs, because the mark is decided by
    // comparing with it.
    _imageIndex = imageIndex;
    if (_headImg) _headImg->setSprite(sprite);
    SetChooseImgState(currentIndex);
}

void HeadIconItem::SetChooseImgState(int chosen) {
    if (_chooseImg) _chooseImg->object().setActive(chosen == _imageIndex);
}

void HeadIconItem::OnClickChooseBtn() {
    // The cell does not mark itself: the page passes the number to all its cells, which also
    // clears the previous mark.
    if (ChangeHeadPlane::instacne) ChangeHeadPlane::instacne->OnChooseHeadSprite(_imageIndex);
}
