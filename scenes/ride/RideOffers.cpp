/*
 * Builds the offer panels of the level canvas and hands each controller references to the widgets
 * it works with. addRideOffers comes first: it adds the controllers, among them the
 * "BundleMenuScript" object that addBundleGoods later finds by name to register more buttons. Two
 * tables drive the repeated parts: kTrialItems fills both weapon panels, and kPanelGoods gives the
 * bundle panels their buttons. Handlers for the trial, the purchase and the video counter capture
 * their component by reference, so that component must live as long as the button; handlers that
 * sell goods look the shop up at each click instead.
 */
#include "scenes/ride/RideOffers.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "ride/killrace/TimeRaceInGameController.h"
#include "ride/level/endlessmodeGraphics.h"
#include "scenes/CoinShop.h"
#include "scenes/KillRaceWindows.h"
#include "scenes/WindowsWidgets.h"
#include "services/ads/RewardedVideoCounter.h"
#include "services/offers/BundleMenuScript.h"
#include "services/offers/BuyTriedWeaponController.h"
#include "services/offers/CoinShopEntrypoint.h"
#include "services/offers/TryWeaponController.h"

namespace scenes {
namespace {
using namespace widgets;

// Every item a trial can offer, with the name the panels show.
struct TrialItem {
    // Serves three uses: the picture name, the suffix of the object names, and the string passed
    // to TryWeapon.
    const char* key;
    const char* caption;
};
// Row order becomes list order in both weapon controllers: row 0, the crowbar, is entry 0 of their
// weaponModels and weapons lists. A new row therefore extends all four lists at once.
const TrialItem kTrialItems[] = {
    {"crowbarPurchased", "Crowbar"},         {"doubleAxePurchased", "Double axe"},
    {"stickPurchased", "Stick"},             {"pipePurchased", "Pipe"},
    {"hammerPurchased", "Hammer"},           {"shovelPurchased", "Shovel"},
    {"swordPurchased", "Sword"},             {"hugeAxePurchased", "Huge axe"},
    {"longPistolPurchased", "Long pistol"},  {"shotgunPurchased", "Shotgun"},
    {"subMGunPurchased", "Sub-machine gun"}, {"longSubMGunPurchased", "Long sub-machine gun"},
    {"rifflePurchased", "Rifle"},            {"hybridGunPurchased", "Hybrid gun"},
    {"sniperRifflePurchased", "Sniper rifle"}, {"missilePurchased", "Missile launcher"},
    {"infinityBulletPurchased", "Infinity bullets"},
};

// Each entry is both the picture name and the suffix of a "prizeModel_" object. race.prizeModel is
// filled in this order.
constexpr const char* kPrizeGuns[] = {"missilePurchased", "sniperRifflePurchased", "hybridGunPurchased"};

// The panel must be assigned and already have a "window" child, as the lookup result is
// dereferenced at once.
engine::Object& windowOf(const engine::Ref<engine::Object>& panel) { return *panel->findChild("window"); }

// Takes a picture out of pointer hits, so that one lying over a button does not catch its clicks.
void quiet(engine::Image& picture) { picture.setRaycastTarget(false); }

// Automatic play is off, so the head stays still until the component returned here is told to
// play. "cheer" loops, so whoever starts it also has to stop it.
engine::Animation& cheer(engine::Object& o) {
    auto& animation = o.addComponent<engine::Animation>();
    animation.setPlayAutomatically(false);
    engine::AnimationClip clip;
    clip.name = "cheer";
    clip.wrapMode = engine::WrapMode::Loop;
    animation.addClip(clip);
    animation.setDefaultClip("cheer");
    return animation;
}

// The standings at a level end, above the level-end windows.
void raceStandings(engine::Object& root, TimeRaceInGameController& race) {
    engine::Object& strip = group(root, "timeRaceLevelFinished", {-300.f, 300.f}, {620.f, 130.f});
    text(strip, "Text_RaceStandings", "KILL RACE", {0.f, 50.f}, 24);
    // The three lists grow in step, so one index means the same place in each of them, while
    // object names count from 1. Heads stand 120 apart: i = 0 lands at x = -240, i = 1 at -120 and
    // i = 2 at 0.
    for (int i = 0; i < kRacePlaces; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Image& head = image(strip, "levelPlayersHead" + n, "Unknown", {-240.f + 120.f * static_cast<float>(i), -10.f},
                                    {80.f, 80.f});
        quiet(head);
        race.levelPlayersHead.emplace_back(&head);
        race.levelPlayerAnimation.emplace_back(&cheer(head.object()));
        engine::Text& you = text(head.object(), "levelYouLabel" + n, "YOU", {0.f, -50.f}, 20);
        you.object().getComponent<engine::RectTransform>()->setSizeDelta({80.f, 30.f});
        you.object().setActive(false);
        race.levelYouLabel.emplace_back(&you.object());
    }
    strip.setActive(false);
    race.timeRaceLevelFinished = &strip;
    race.noInternetImg = "NoInternet";
}

// The component goes onto the canvas first because the standings and the result window both fill
// in its fields. The prize models are children of the result window, so that window has to exist
// before the loop.
void killRace(engine::Object& root) {
    auto& race = root.addComponent<TimeRaceInGameController>();
    raceStandings(root, race);
    engine::Object& result = addRaceResultWindow(root, race, kRacePlaces);
    for (const char* gun : kPrizeGuns) {
        engine::Image& model = image(result, std::string("prizeModel_") + gun, gun, {0.f, -320.f}, {10.f, 10.f});
        quiet(model);
        model.object().setActive(false);
        race.prizeModel.emplace_back(&model.object());
    }
    // Beside the coins, over everything but the windows.
    root.addChild(racePrizeBadge(-520.f, 190.f));
}

// The weapon trial: one model and one "try" button a item, only the offered one shown.
void weaponTrial(engine::Object& root, endlessmodeGraphics& level) {
    // level.tryWeaponPanel must be set by now; its notice text is moved to y = 130 to make room
    // for the model and button rows added below.
    engine::Object& window = windowOf(level.tryWeaponPanel);
    window.findChild("Text_Notice")->getComponent<engine::RectTransform>()->setAnchoredPosition({0.f, 130.f});
    engine::Object& holder = root.createChild("TryWeaponController");
    auto& trial = holder.addComponent<TryWeaponController>();
    trial.closeBtn = window.findChild("Button_CloseTryWeapon");
    trial.specialReward = &text(window, "specialReward", "", {150.f, -25.f}, 24);
    trial.specialReward->object().getComponent<engine::RectTransform>()->setSizeDelta({260.f, 60.f});
    for (const TrialItem& item : kTrialItems) {
        engine::Image& model = image(window, std::string("Model_") + item.key, item.key, {-160.f, 20.f}, {220.f, 130.f});
        quiet(model);
        // The caption is a child of the model, so switching the model off hides both.
        text(model.object(), "Label", item.caption, {0.f, -50.f}, 22).object().getComponent<engine::RectTransform>()->setSizeDelta(
            {220.f, 30.f});
        model.object().setActive(false);
        trial.weaponModels.emplace_back(&model.object());
        engine::Object& tryIt = button(window, std::string("Button_Try_") + item.key, "Watch a video: try it", {150.f, 50.f},
                                       {260.f, 70.f});
        // The handler keeps its own copy of the key, and each button asks for its own item.
        const std::string key = item.key;
        onClick(tryIt, [&trial, key] { trial.TryWeapon(key); });
        tryIt.setActive(false);
        // Entries here are the Button components, at the same index as the item's model in
        // weaponModels.
        trial.weapons.emplace_back(tryIt.getComponent<engine::Button>());
    }
}

// The tried weapon for coins, and the videos still needed to unlock it.
void triedWeaponPurchase(engine::Object& root, endlessmodeGraphics& level) {
    // The panel is kept as well as its window, because the video counter is added to the panel
    // itself while its button sits in the window.
    engine::Ref<engine::Object> panel = level.buyWeaponPanel;
    engine::Object& window = windowOf(panel);
    window.findChild("Text_Notice")->getComponent<engine::RectTransform>()->setAnchoredPosition({0.f, 130.f});
    engine::Object& close = *window.findChild("Button_CloseBuyWeapon");
    close.getComponent<engine::RectTransform>()->setAnchoredPosition({0.f, -130.f});
    engine::Object& holder = root.createChild("BuyTriedWeaponController");
    auto& buy = holder.addComponent<BuyTriedWeaponController>();
    for (const TrialItem& item : kTrialItems) {
        // These object names repeat the ones in the trial window, so a lookup by name has to start
        // from the right window and not from the canvas.
        engine::Image& model = image(window, std::string("Model_") + item.key, item.key, {-160.f, 30.f}, {220.f, 120.f});
        quiet(model);
        model.object().setActive(false);
        buy.weaponModels.emplace_back(&model.object());
        // Unlike the trial's captions, this name is a sibling of the model and has to be shown and
        // hidden separately. buy.weapons holds these name objects, whereas trial.weapons holds
        // buttons.
        engine::Text& name = text(window, std::string("Name_") + item.key, item.caption, {-160.f, -50.f}, 24);
        name.object().getComponent<engine::RectTransform>()->setSizeDelta({260.f, 40.f});
        name.object().setActive(false);
        buy.weapons.emplace_back(&name.object());
    }
    engine::Image& tag = image(window, "promotionImage", "RarityBadge", {-250.f, 110.f}, {110.f, 50.f});
    quiet(tag);
    buy.promotionImage = &tag;
    buy.promotionTxt = &text(tag.object(), "promotionTxt", "", {0.f, 0.f}, 18);
    buy.promotionTxt->object().getComponent<engine::RectTransform>()->setSizeDelta({110.f, 50.f});
    // The button's own caption is empty because the price has a child text of its own, which the
    // controller holds.
    engine::Object& coins = button(window, "buyWeaponCoinsBtn", "", {150.f, 50.f}, {240.f, 70.f});
    buy.coinsPriceTxt = &text(coins, "coinsPriceTxt", "", {0.f, 0.f}, 26);
    onClick(coins, [&buy] { buy.BuyTriedWeapon(); });
    buy.buyWeaponCoinsBtn = coins.getComponent<engine::Button>();

    auto& counter = panel->addComponent<RewardedVideoCounter>();
    engine::Object& video = button(window, "Button_WatchVideo", "", {150.f, -40.f}, {240.f, 80.f});
    counter._WatchVideoBtn = video.getComponent<engine::Button>();
    counter._VideoCounterTxt = &text(video, "Text_VideoCounter", "", {0.f, 0.f}, 22);
    onClick(video, [&counter] { counter.OnClickWatchVideo(); });
}

// The free helmet of the revive offer's bundle panel, kept in step with the videos.
void bundleButtons(engine::Object& root) {
    engine::Object& holder = root.createChild("BundleMenuScript");
    auto& bundles = holder.addComponent<BundleMenuScript>();
    // "bundlePanel" and its "window" must already be on the canvas when this runs.
    engine::Object& window = *root.findDeep("bundlePanel")->findChild("window");
    engine::Object& helmet = button(window, "Button_FreeHelmet", "Video: 1 helmet", {0.f, -30.f}, {280.f, 70.f});
    onClick(helmet, [] {
        // The shop is added to the canvas after this button, so it is looked up at the click;
        // without a shop the click does nothing.
        if (CoinShopEntrypoint* shop = CoinShopEntrypoint::Instance.get()) shop->BuyProductWithRewardAds("helmet_ads,1");
    });
    bundles.freeItemBtns.emplace_back(helmet.getComponent<engine::Button>());
}
// Each bundle panel's goods, as the coin shop reads them.
struct PanelGoods {
    const char* panel;
    const char* coinButton;
    const char* coinCaption;
    const char* coinGoods;  // none: the item is not sold for coins
    const char* videoButton;
    const char* videoCaption;
    const char* videoGoods;
};
// Coin goods read as product, price, amount: "bullet_coin,500,80" is 80 bullets for 500 coins.
// Video goods have no price: "bullet_ads,20" is 20 bullets. The captions repeat these numbers as
// plain text, so change both together.
constexpr PanelGoods kPanelGoods[] = {
    {"boostPanel", "Button_BuyBoost", "3 boosts: 500", "boost_coin,500,3", "Button_FreeBoost", "Video: 1 boost", "boost_ads,1"},
    {"ammoPanel", "Button_BuyAmmo", "80 bullets: 500", "bullet_coin,500,80", "Button_FreeAmmo", "Video: 20 bullets",
     "bullet_ads,20"},
    {"shieldPanel", nullptr, nullptr, nullptr, "Button_FreeShield", "Video: 1 shield", "shield_ads,1"},
    {"missilePanel", "Button_BuyMissiles", "2 missiles: 1000", "missile_coin,1000,2", "Button_FreeMissile",
     "Video: 1 missile", "missile_ads,1"},
    {"timeSlowPanel", "Button_BuyTimers", "3 slow-motion: 500", "timer_coin,500,3", "Button_FreeTimer",
     "Video: 1 slow-motion", "timer_ads,1"},
};
}  // namespace

// Call it once, after addRideOffers and after the bundle panels are built: a panel that is not
// found is skipped silently, and a second call would add every button again.
void addBundleGoods(engine::Object& root) {
    BundleMenuScript* bundles = root.findDeep("BundleMenuScript")->getComponent<BundleMenuScript>();
    for (const PanelGoods& g : kPanelGoods) {
        engine::Object* panel = root.findDeep(g.panel);
        if (!panel) continue;
        // coinGoods decides for all three coin fields: when it is null, as for the shield, the
        // name and caption are null too and must not be used.
        if (g.coinGoods) {
            engine::Object& coins = button(*panel, g.coinButton, g.coinCaption, {-170.f, 0.f}, {300.f, 70.f});
            const std::string goods = g.coinGoods;
            onClick(coins, [goods] {
                if (CoinShopEntrypoint* shop = CoinShopEntrypoint::Instance.get()) shop->BuyProductWithCoins(goods);
            });
            bundles->coinItemBtns.emplace_back(coins.getComponent<engine::Button>());
        }
        engine::Object& video = button(*panel, g.videoButton, g.videoCaption, {170.f, 0.f}, {300.f, 70.f});
        const std::string goods = g.videoGoods;
        onClick(video, [goods] {
            if (CoinShopEntrypoint* shop = CoinShopEntrypoint::Instance.get()) shop->BuyProductWithRewardAds(goods);
        });
        // The helmet already holds entry 0 here, so the two lists do not line up. With every panel
        // found, the missile is entry 4 of freeItemBtns but entry 2 of coinItemBtns.
        bundles->freeItemBtns.emplace_back(video.getComponent<engine::Button>());
    }
}

// Both weapon panels must be set on `level`, and "bundlePanel" must be under `root`, before this
// is called. Call it once, since each run adds new controllers.
void addRideOffers(engine::Object& root, endlessmodeGraphics& level) {
    killRace(root);
    weaponTrial(root, level);
    triedWeaponPurchase(root, level);
    bundleButtons(root);
    root.addChild(coinShop());
}

}  // namespace scenes
