/*
 * Runs two independent pieces of an on-screen ride panel besides its buttons. The revive offer
 * keeps its remaining time in the fill of an image, which a repeating call drains; the stored
 * callback then hears the outcome, from the timeout or from the video's result. The corner icon is
 * driven by onFrame, which waits for a random time without touches before sliding it in and sends
 * it back on a touch. onCreate must run first, since it registers the method names the timer uses
 * and finds the buttons.
 */
#include "ride/level/SimpleHUD.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/loading/GameController.h"
#include "framework/loading/GameManager.h"
#include "framework/startup/GameConfig.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "platform/Callback.h"
#include "services/ads/AdSourcesManager.h"
#include "services/promotion/PromotionGameManager.h"

namespace {
const engine::StaticReset resetSimpleHud{[] { SimpleHUD::Instance.reset(); }};

// Other games for the corner icon: the cross-promotion's, but this one.
bool haveOtherGames() {
    const PromotionGameManager* manager = PromotionGameManager::instance.get();
    return manager && !manager->GetMoreGameIconListWithOutSelf().empty();
}

engine::Button* buttonOf(engine::Transform* t) { return t ? t->object().getComponent<engine::Button>() : nullptr; }
}  // namespace

void SimpleHUD::onCreate() {
    Instance = this;
    // The timer calls below find their target by this string, so it has to match the name given to
    // invokeRepeating and cancelInvoke.
    method("ReduceTime", &SimpleHUD::ReduceTime);
    method("DoPunchIn", &SimpleHUD::DoPunchIn);
    if (engine::Transform* setting = GameUtility::FindDeepChild(object(), "Setting")) settingObj = &setting->object();
    settingBtn = buttonOf(GameUtility::FindDeepChild(object(), "Button_Set"));
    resetBtn = buttonOf(GameUtility::FindDeepChild(object(), "Button_Reset"));
    cameraBtn = buttonOf(GameUtility::FindDeepChild(object(), "Button_Camera"));
    if (engine::Transform* icon = GameUtility::FindDeepChild(object(), "AdsPromotionIcon_parent"))
        _moreGameIcon = icon->object().getComponent<engine::Image>();
    _butBtn = buttonOf(GameUtility::FindDeepChild(object(), "Button_GameShop"));
    if (settingObj) settingObj->setActive(false);

    EventTriggerListener::OnClickAddListener(_butBtn.get(), [] {
        if (GameManager::Instance) GameManager::Instance->OnClickBuyBtn();
    });
    EventTriggerListener::OnClickAddListener(settingBtn.get(), [this] {
        if (settingObj) settingObj->setActive(true);
    });
    EventTriggerListener::OnClickAddListener(cameraBtn.get(), [] {});
    EventTriggerListener::OnClickAddListener(resetBtn.get(), [] {});
    EventTriggerListener::OnClickAddListener(_showRevivalVideoBtn.get(), [this] { OnClickShowRevivalVideo(); });
}

void SimpleHUD::onStart() {
    if (revivalPlane) revivalPlane->setActive(false);
}

void SimpleHUD::onDestroy() { engine::clearIfSelf(Instance, this); }

// ---------------------------------------------------------------- the revive offer

void SimpleHUD::ShowRevivalPlane(std::function<void(bool)> callback) {
    revivalCallBack = std::move(callback);
    if (revivalPlane) revivalPlane->setActive(true);
    if (fillAmountImage) fillAmountImage->setFillAmount(1.f);
    // Reopening the offer must not leave an earlier timer running beside the new one, or the fill
    // would drain twice as fast.
    cancelInvoke("ReduceTime");
    invokeRepeating("ReduceTime", 0.01f, 0.01f);
}

void SimpleHUD::ReduceTime() {
    // The image is the clock: with the default 8 s a full fill of 1 stands for 8 s, so the first
    // tick leaves 7.99 s and a fill of 0.99875. Without an image the fill reads 0 and the offer is
    // declined on the first tick.
    const float fill = fillAmountImage ? fillAmountImage->fillAmount() : 0.f;
    const float left = fill * waitForRevivalTime - 0.01f;
    if (fillAmountImage) fillAmountImage->setFillAmount(left / waitForRevivalTime);
    if (left > 0.f) return;
    cancelInvoke("ReduceTime");
    if (revivalPlane) revivalPlane->setActive(false);
    if (revivalCallBack) revivalCallBack(false);
}

void SimpleHUD::OnClickShowRevivalVideo() {
    // Stopping the countdown first keeps it from answering false while the video plays.
    cancelInvoke("ReduceTime");
    if (revivalPlane) revivalPlane->setActive(false);
    AdSourcesManager* ads = AdSourcesManager::instance.get();
    if (!ads) {
        if (revivalCallBack) revivalCallBack(false);
        return;
    }
    ads->ShowRewardVedio(platform::whileAlive(engine::Ref<SimpleHUD>(this), [](SimpleHUD& self, bool ok) {
        if (self.revivalCallBack) self.revivalCallBack(ok);
    }));
}

// ---------------------------------------------------------------- the corner icon

void SimpleHUD::onFrame() {
    if (!GameConfig::isShowCornerMark) return;
    if (engine::Input::touchCount() == 0) {
        // The first untouched frame draws the wait: with 3 s drawn at time 10, the icon comes in
        // at 13. A touch clears the flag, so the next pause draws a new wait.
        if (!_isStartPromotionCountDown) {
            _isStartPromotionCountDown = true;
            _promotionWaitingTime = engine::Random::Range(2.f, 4.f);
            _nextShowPromotionTime = engine::Time::time() + _promotionWaitingTime;
        } else if (engine::Time::time() >= _nextShowPromotionTime && !_isPromotionIconPlayedForward) {
            DoPunchIn();
        }
        return;
    }
    _isStartPromotionCountDown = false;
    if (_isPromotionIconPlayedForward) DoPunchOut();
}

void SimpleHUD::DoPunchIn() {
    if (!haveOtherGames() || !_moreGameIcon) return;
    auto* rect = _moreGameIcon->getComponent<engine::RectTransform>();
    if (!rect) return;
    // The icon's own size serves as the target position, so a 100 by 100 icon moves to (100, 100).
    engine::Tween::anchorPos(*rect, rect->sizeDelta(), 0.8f);
    // Set as the slide starts, not when it ends, so a touch in mid-slide already sends the icon
    // back.
    _isPromotionIconPlayedForward = true;
}

void SimpleHUD::DoPunchOut() {
    if (!_moreGameIcon) return;
    auto* rect = _moreGameIcon->getComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Tween::anchorPos(*rect, {0.f, 0.f}, 1.2f);
    _isPromotionIconPlayedForward = false;
}
