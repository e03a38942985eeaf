/*
 * Rotates promoted games through one icon. Enabling the component asks the manager for a game at
 * once and then listens for list changes, so an icon that found nothing at first can still fill
 * later. Each successful update shows the icon, sets the time of the next one and restarts the
 * pop-in; onFrame waits for that time.
 */
#include "services/promotion/AdsPromotionIcon.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/events/EventStringEnum.h"
#include "framework/loading/MoreGamesPage.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/BlingGif.h"
#include "framework/widgets/EventTriggerListener.h"
#include "services/promotion/PromotionGameManager.h"

namespace {
constexpr float kPopInFrom = 0.3f;
constexpr float kPopInSeconds = 0.4f;
constexpr float kBlingDelay = 0.1f;
}  // namespace

void AdsPromotionIcon::onCreate() {
    // Registered by name because UpdateAdsIcon starts it through a delayed invoke with the same
    // text.
    method("startBling", &AdsPromotionIcon::startBling);
    _iconImage = getComponent<engine::RawImage>();
    _iconBtn = getComponent<engine::Button>();
    _image_Ads = GameUtility::FindDeepChild<engine::Image>(object(), "Image_Ads");
    // Taken before a pop-in changes the scale, so an interrupted tween cannot alter the size that
    // later ones return to.
    _normalScale = transform().localScale();
    setShown(false);
    EventTriggerListener::OnClickAddListener(_iconBtn.get(), [this] { OnClickIconBtn(); });
}

void AdsPromotionIcon::onEnable() {
    UpdateAdsIcon();
    EventStringEnum::OnCommonRecommentedIconChanged.add(*this, &AdsPromotionIcon::UpdateAdsIcon);
}

void AdsPromotionIcon::onDisable() {
    EventStringEnum::OnCommonRecommentedIconChanged.remove(*this, &AdsPromotionIcon::UpdateAdsIcon);
    _tween.kill();
}

void AdsPromotionIcon::onFrame() {
    if (_isStartTiming && engine::Time::time() >= _nextUpdateTime) UpdateAdsIcon();
}

void AdsPromotionIcon::UpdateAdsIcon() {
    if (!PromotionGameManager::instance) return;
    auto next = PromotionGameManager::instance->GetIconAdsMessageItem();
    // With no next game the current one stays, and so does the passed deadline, so onFrame asks
    // again on the next frame.
    if (!next) return;
    _adsMessageItem = std::move(next);
    if (_iconImage) _iconImage->setTexture(_adsMessageItem->commonGameIconTexture.name);
    setShown(true);
    _nextUpdateTime = engine::Time::time() + _updateSpakeTime;
    _isStartTiming = true;
    _tween.kill();
    // Killed first so that the old tween cannot overwrite this start value. A normal scale of 1
    // starts at 0.3 and grows back in 0.4 s.
    transform().setLocalScale(_normalScale * kPopInFrom);
    _tween = engine::Tween::scale(transform(), _normalScale, kPopInSeconds).setEase(engine::Ease::OutBack);
    invoke("startBling", kBlingDelay);
}

void AdsPromotionIcon::setShown(bool on) {
    // Only the components are switched, not the object, so hiding the icon does not deactivate the
    // object this component sits on.
    if (_iconImage) _iconImage->setEnabled(on);
    if (_image_Ads) _image_Ads->setEnabled(on);
    if (_iconBtn) _iconBtn->setEnabled(on);
}

void AdsPromotionIcon::startBling() {
    if (BlingGif::instance) BlingGif::instance->BlingBling(true);
}

void AdsPromotionIcon::OnClickIconBtn() { MoreGamesPage::ShowPage(); }
