/*
 * Decides when a promoted game is offered, fills the pop-up with it and handles its presses. A
 * check compares the play count kept in LoadingOnces with the manager's interval, then shows or
 * hides the pop-up. Showing picks an entry, keeps a copy of it in adhrm, puts its icon on the
 * image and starts an endless pulse. The children are looked up once in onCreate, and the showing
 * and hiding code skips those that were not found.
 */
#include "services/promotion/AdHighlyRecommented.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/loading/LoadingGame.h"
#include "framework/loading/MoreGamesPage.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "services/promotion/PromotionGameManager.h"

namespace {
// Gives null when no descendant has that name, so the fields filled from it are tested before use.
engine::Object* childObject(const engine::Object& root, const char* name) {
    engine::Transform* found = GameUtility::FindDeepChild(root, name);
    return found ? &found->object() : nullptr;
}
}  // namespace

void AdHighlyRecommented::onCreate() {
    _recommentedSonTrans = childObject(object(), "RecommentedSonTrans");
    _animationLayerTrans = childObject(object(), "AnimationLayerTrans");
    _image_App = GameUtility::FindDeepChild<engine::RawImage>(object(), "Image_App");
    _closeBtn = GameUtility::FindDeepChild<engine::Button>(object(), "Button_Close");
    _bgBtn = GameUtility::FindDeepChild<engine::Button>(object(), "Button_Bg");
    _downLoadBtn = GameUtility::FindDeepChild<engine::Button>(object(), "Button_DownLoad");
    // The icon's button sits on the same object as its image, so without the image _appBtn stays
    // empty.
    if (_image_App) _appBtn = _image_App->getComponent<engine::Button>();
    EventTriggerListener::OnClickAddListener(_closeBtn.get(), [this] { HideAdHighlyRecommented(); });
    EventTriggerListener::OnClickAddListener(_downLoadBtn.get(), [this] { OnClickOpenBtn(); });
    EventTriggerListener::OnClickAddListener(_appBtn.get(), [this] { OnClickOpenBtn(); });
}

// The pulse loops without end, so it has to be stopped explicitly when the component is disabled.
void AdHighlyRecommented::onDisable() { _pulse.kill(); }

void AdHighlyRecommented::onFrame() {
    if (engine::Input::getKeyDown(engine::Key::Space)) CheckIsShowAdHighlyRecommented(true);
}

bool AdHighlyRecommented::isShown() const { return _recommentedSonTrans && _recommentedSonTrans->activeSelf(); }

void AdHighlyRecommented::CheckIsShowAdHighlyRecommented(bool force) {
    PromotionGameManager* manager = PromotionGameManager::instance.get();
    engine::Log::info("highly promoted games: " +
                      std::to_string(manager ? manager->HighlyPromotionGameInfoList().size() : 0));
    // Leaving here keeps the play count as it is, so a due show is not used up while there is no
    // game to offer.
    if (!manager || manager->HighlyPromotionGameInfoList().empty()) return;
    bool due = false;
    // Reaching the interval spends the count: with an interval of 3, counts 0 to 2 are not due,
    // while 3 is due and goes back to 0. A forced check that is also due spends it too.
    if (LoadingOnces* root = LoadingOnces::Instance.get(); root && root->alreadyPlayTimes >= manager->showInterval) {
        root->alreadyPlayTimes = 0;
        due = true;
    }
    if (due || force) ShowAdHighlyRecommented();
    else HideAdHighlyRecommented();
}

int AdHighlyRecommented::GetShowIndex(const std::vector<HighlyPromotionGameInfo>& list) {
    return static_cast<int>(LoadingGame::PickShown(list));
}

void AdHighlyRecommented::ShowAdHighlyRecommented() {
    PromotionGameManager* manager = PromotionGameManager::instance.get();
    if (!manager || manager->HighlyPromotionGameInfoList().empty()) return;
    const auto& list = manager->HighlyPromotionGameInfoList();
    // The index goes into the list unchecked, which relies on the empty list having been turned
    // away above.
    const int index = GetShowIndex(list);
    if (_recommentedSonTrans) _recommentedSonTrans->setActive(true);
    adhrm = list[static_cast<std::size_t>(index)];
    engine::Log::info("promoted game shown: " + std::to_string(index));
    if (_image_App) _image_App->setTexture(adhrm->highlyGameIconTexture.name);
    // The old pulse goes first, or two endless tweens would drive the same layer. The scale then
    // returns to 1, so each pulse runs between 1 and 0.97, half a second each way.
    _pulse.kill();
    if (_animationLayerTrans) {
        engine::Transform& layer = _animationLayerTrans->transform();
        layer.setLocalScale(glm::vec3(1.f));
        _pulse = engine::Tween::scale(layer, 0.97f, 0.5f).setEase(engine::Ease::Linear).setLoops(-1, engine::LoopType::Yoyo);
    }
}

void AdHighlyRecommented::HideAdHighlyRecommented() {
    if (_recommentedSonTrans) _recommentedSonTrans->setActive(false);
}

void AdHighlyRecommented::OnClickOpenBtn() {
    HideAdHighlyRecommented();
    MoreGamesPage::ShowPage();
}
