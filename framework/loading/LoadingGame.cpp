/*
 * Finds its widgets by name when created, then on enable chooses between the banner and a promoted
 * game drawn by weight. LoadScene runs apart from that as a routine: it starts the load with
 * activation held back, moves the bar each frame through showPosition, and lets the scene in once
 * both the load and the minimum time are done.
 */
#include "framework/loading/LoadingGame.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/loading/AdBanner.h"
#include "framework/loading/MoreGamesPage.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/util/GameUtility.h"

namespace {

bool bannerLoaded() {
    AdBanner* banner = AdBanner::current();
    return banner && banner->IsBannerLoaded();
}
void showBanner() {
    if (AdBanner* banner = AdBanner::current()) banner->ShowBanner();
}
void hideBanner() {
    if (AdBanner* banner = AdBanner::current()) banner->HideBanner();
}

engine::Image* imageNamed(const engine::Object& root, const char* name) {
    return GameUtility::FindDeepChild<engine::Image>(root, name);
}

}  // namespace

void LoadingGame::onCreate() {
    _image_SliderContent = imageNamed(object(), "Image_SliderContent");
    _image_Fill = imageNamed(object(), "Image_Fill");
    _checkpointA = imageNamed(object(), "Image_CheckpointA");
    _checkpointB = imageNamed(object(), "Image_CheckpointB");
    _start = imageNamed(object(), "Image_Start");
    if (engine::Transform* plane = GameUtility::FindDeepChild(object(), "AppPlane")) _appPlane = &plane->object();
    _recommentedImg = GameUtility::FindDeepChild<engine::RawImage>(object(), "RawImage_Recommented");
    EventTriggerListener::OnClickAddListener(GameUtility::FindDeepChild<engine::Button>(object(), "Button_Open"),
                                             [this] { OnClickOpenBtn(); });
}

void LoadingGame::onEnable() {
    if (AudioManager::instance) AudioManager::instance->StopPlayGameingMusic();
    const bool showApp = !bannerLoaded();
    // This comes before ShowAdHighlyRecommented, which switches the plane off again when there is
    // nothing to promote. The other way round, an empty plane would stay visible.
    if (_appPlane) _appPlane->setActive(showApp);
    if (showApp) ShowAdHighlyRecommented();
    showBanner();
}

void LoadingGame::onDisable() { hideBanner(); }

void LoadingGame::ShowAdHighlyRecommented() {
    const PromotedGames* promotion = PromotedGames::current();
    const std::vector<PromotedGame> list = promotion ? promotion->HighlyPromotedGames() : std::vector<PromotedGame>{};
    if (list.empty()) {
        HideAdHighlyRecommented();
        return;
    }
    // The list is not empty here, and PickShown falls back to position 0 when the draw finds none,
    // so the index is in range.
    adhrm = list[PickShown(list)];
    UpdateRecommentedMessage(adhrm);
}

void LoadingGame::UpdateRecommentedMessage(const PromotedGame& info) {
    if (_recommentedImg) _recommentedImg->setTexture(info.highlyGameIconTexture.name);
}

void LoadingGame::HideAdHighlyRecommented() {
    if (_appPlane) _appPlane->setActive(false);
}

void LoadingGame::OnClickOpenBtn() {
    HideAdHighlyRecommented();
    MoreGamesPage::ShowPage();
}

int LoadingGame::GetShowIndexOfWeights(const std::vector<int>& weights) {
    std::int64_t total = 0;
    // Summed in 64 bits because several large int weights can pass the int limit; negative weights
    // count as 0, just as in IndexOfDraw.
    for (int w : weights) total += std::max(w, 0);
    std::int64_t r = 1;
    if (total >= 1) {
        // The strict comparison keeps total + 1 within int for the call below; larger totals are
        // drawn in 64 bits.
        if (total < std::numeric_limits<int>::max()) {
            r = engine::Random::Range(1, static_cast<int>(total) + 1);
        } else {
            std::uniform_int_distribution<std::int64_t> draw(1, total);
            r = draw(engine::Random::generator());
        }
    }
    engine::Log::info("random   " + std::to_string(r) + "     totalNum  " + std::to_string(total));
    return IndexOfDraw(weights, r);
}

// Walks the running sum until it reaches the draw. With weights 2, 0, 3 a draw of 1 or 2 gives
// position 0 and 3 to 5 gives position 2; the zero weight is never picked as long as r is at least
// 1. Only eight entries are walked although the total covers the whole list, so a draw beyond
// their sum gives -1, as does a list of zeros.
int LoadingGame::IndexOfDraw(const std::vector<int>& weights, std::int64_t r) {
    const std::size_t walk = std::min<std::size_t>(weights.size(), 8);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < walk; ++i) {
        sum += std::max(weights[i], 0);
        if (sum >= r) return static_cast<int>(i);
    }
    return -1;
}

void LoadingGame::showPosition(float p) {
    if (_image_Fill) _image_Fill->setFillAmount(p);
    const float along = _bulletWidth * p;
    if (_image_SliderContent)
        if (auto* rect = _image_SliderContent->getComponent<engine::RectTransform>())
            rect->setAnchoredPosition({along, _bulletPositionY});
    const auto turnGreen = [](engine::Ref<engine::Image>& mark) {
        if (mark) mark->setColor(engine::colors::green);
    };
    // Marks are only ever turned green, never back. The opening call with 0 leaves all three as
    // they are.
    if (along > 0.f) turnGreen(_start);
    if (along > kCheckpointA) turnGreen(_checkpointA);
    if (along > kCheckpointB) turnGreen(_checkpointB);
}

engine::Routine LoadingGame::LoadScene(std::string sceneName) {
    time = engine::Time::time();
    // The height and width must be read before the first showPosition, which writes the height
    // back with each move; otherwise the slider would jump to height 0.
    if (_image_SliderContent)
        if (auto* rect = _image_SliderContent->getComponent<engine::RectTransform>()) {
            _bulletPositionY = rect->anchoredPosition().y;
            _bulletWidth = rect->width();
        }
    showPosition(0.f);
    if (sceneName == "desert") co_await nextFrame();

    async = engine::SceneManager::loadSceneAsync(sceneName);
    // Holds the new scene back until the last line of the routine allows it.
    async->allowSceneActivation = false;
    const float giveUpAt = engine::Time::realtimeSinceStartup() + kLoadGiveUpSeconds;
    // With activation held back, 0.9 counts as ready. The give-up test applies only below that, so
    // a finished load waiting out the minimum time is not dropped.
    while (async->progress() < 0.9f || engine::Time::time() - time < _bannarShowTime) {
        if (async->progress() < 0.9f && engine::Time::realtimeSinceStartup() > giveUpAt) {
            engine::Log::error("loading \"" + sceneName + "\" failed: not ready after " +
                               std::to_string(static_cast<int>(kLoadGiveUpSeconds)) + " s");
            co_return;
        }
        // The product keeps a quick load from filling the bar early: progress 0.9 after 2.5 of 5
        // seconds shows 0.45, which on a width of 666 is 299.7, just short of the first
        // checkpoint.
        showPosition(async->progress() * std::clamp((engine::Time::time() - time) / _bannarShowTime, 0.f, 1.f));
        co_await nextFrame();
    }
    showPosition(1.f);
    co_await wait(0.1f);
    async->allowSceneActivation = true;
}
