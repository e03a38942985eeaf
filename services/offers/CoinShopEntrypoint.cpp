/*
 * Sells tracks and consumables for coins and gives consumables for rewarded videos. A product
 * string is split by ParseGoods, its id is mapped to a store counter by CounterOf, and the counter
 * is raised and saved before HandlePurchaseSuccessInGamePlay refreshes the running ride.
 * currentlyPurchasedItem carries the free product from the request to the video's outcome and
 * marks the shop as busy in between. Outside a ride the in-game steps do nothing.
 */
#include "services/offers/CoinShopEntrypoint.h"

#include <array>
#include <charconv>
#include <utility>

#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "framework/save/ArchiveData.h"
#include "framework/save/GamePlayData.h"
#include "framework/save/MoneyMath.h"
#include "frontend/lobby/AssetCoin.h"
#include "frontend/lobby/MainMenuScript.h"
#include "platform/Callback.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/PhycamViews.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/level/revivePlayer.h"
#include "services/ads/AdSourcesManager.h"
#include "services/offers/BundleMenuScript.h"

namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }

// The coin and the video version of an item feed the same counter, so "boost_coin" and "boost_ads"
// both raise "boosts".
constexpr std::array<std::pair<const char*, const char*>, 10> kCounters{{
    {"boost_coin", "boosts"},   {"timer_coin", "timers"}, {"bullet_coin", "ammos"},  {"missile_coin", "missile"},
    {"boost_ads", "boosts"},    {"timer_ads", "timers"},  {"bullet_ads", "ammos"},   {"missile_ads", "missile"},
    {"helmet_ads", "helmets"},  {"shield_ads", "shields"},
}};

constexpr const char* kTracksForSale[] = {"city", "desert", "town", "port", "canyon"};

// The whole field must be one int: "12" gives 12 and "-3" gives -3, while an empty field, "12a", "
// 5" or a value beyond int gives nothing. Range checks are left to the callers.
std::optional<int> number(const std::string& field) {
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [at, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc{} || at != end) return std::nullopt;
    return value;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The sum is made in long long so that a large counter cannot overflow int before it is clamped.
void addToCounter(const std::string& counter, int count) {
    store().setInt(counter, money_math::clamped(static_cast<long long>(store().getInt(counter, 0)) + count));
}
}  // namespace

// Reads "id,price,count" or the short "id,count". "boost_coin,500,3" gives price 500 and count 3;
// "boost_coin,3" has a single comma, so the middle is empty and kDefaultPrice applies, as it does
// for "boost_coin,,3". A fourth field leaves a comma in the middle part, which fails as a number
// and rejects the product.
std::optional<CoinShopEntrypoint::Goods> CoinShopEntrypoint::ParseGoods(const std::string& product) {
    const std::size_t first = product.find(',');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = product.rfind(',');
    Goods goods;
    goods.id = product.substr(0, first);
    const auto count = number(product.substr(last + 1));
    if (!count) return std::nullopt;
    goods.count = *count;
    const std::string middle = last > first ? product.substr(first + 1, last - first - 1) : "";
    if (middle.empty()) {
        goods.price = kDefaultPrice;
    } else {
        const auto price = number(middle);
        if (!price) return std::nullopt;
        goods.price = *price;
    }
    return goods;
}

// An unknown id gives an empty string, which both the coin sale and the video grant take as
// nothing to give.
std::string CoinShopEntrypoint::CounterOf(const std::string& id) {
    for (const auto& [each, counter] : kCounters)
        if (id == each) return counter;
    return "";
}

void CoinShopEntrypoint::onCreate() {
    Instance = this;
    currentlyPurchasedItem.clear();
    method("GetPlayer", &CoinShopEntrypoint::GetPlayer);
    // Only a scene whose name contains "desert" counts as a ride; elsewhere isGamePlay is not set
    // here and the player is not searched for.
    if (contains(engine::SceneManager::activeScene(), "desert")) {
        isGamePlay = true;
        invoke("GetPlayer", 1.f);
    }
}

void CoinShopEntrypoint::onDestroy() { engine::clearIfSelf(Instance, this); }

// Tries again every second until an object tagged "Player" exists.
void CoinShopEntrypoint::GetPlayer() {
    if (engine::Object* bike = engine::findWithTag("Player")) player = bike;
    else invoke("GetPlayer", 1.f);
}

// Looks the player up on the spot, so a purchase need not wait for the next timed attempt. The
// result can still be null.
engine::Object* CoinShopEntrypoint::findPlayer() {
    if (!player && isGamePlay)
        if (engine::Object* bike = engine::findWithTag("Player")) player = bike;
    return player.get();
}

// ---------------------------------------------------------------- coin sales

void CoinShopEntrypoint::BuyProductWithCoins(const std::string& productId, int price) {
    // Funds are tested before the id, so a poor player is sent to the coin offer for any product.
    if (ArchiveData::GetInstance().GetPlayerMoney() < price) {
        if (AssetCoin* coins = AssetCoin::Instance.get()) coins->OnClickAddCoinBtn();
        return;
    }
    // The debit happens only on a match, so an id that is not a listed track costs nothing. "city"
    // sets "TrackcityUnlocked" to 1.
    for (const char* track : kTracksForSale) {
        if (productId != track) continue;
        ArchiveData::GetInstance().UseMoney(price);
        store().setInt("Track" + productId + "Unlocked", 1);
        ridekeys::saveStore("the track bought");
        return;
    }
}

void CoinShopEntrypoint::BuyProductWithCoins(const std::string& product) {
    const auto goods = ParseGoods(product);
    if (!goods) return;
    const std::string counter = CounterOf(goods->id);
    if (counter.empty()) return;
    if (ArchiveData::GetInstance().GetPlayerMoney() < goods->price) {
        if (endlessmodeGraphics* level = endlessmodeGraphics::instance.get()) level->ShowCashBundle();
        return;
    }
    // Tested before any debit, so that a product with no quantity takes no coins.
    if (goods->count <= 0) return;
    // The ride saves its own wallet at its end: the debit goes there too.
    if (isGamePlay && findPlayer())
        heavyBikeTurnControls::score =
            money_math::clamped(static_cast<long long>(heavyBikeTurnControls::score) - goods->price);
    ArchiveData::GetInstance().UseMoney(goods->price);
    addToCounter(counter, goods->count);
    ridekeys::saveStore("the goods bought");
    // Must follow addToCounter, because boostCollection and timerCollection read the raised
    // counter from the store.
    HandlePurchaseSuccessInGamePlay(goods->id);
    if (MainMenuScript* menu = MainMenuScript::Instance.get()) menu->UpdateCoinItemsAvail();
}

// ---------------------------------------------------------------- free goods

void CoinShopEntrypoint::BuyProductWithRewardAds(const std::string& product) {
    AdSourcesManager* ads = AdSourcesManager::instance.get();
    // A product still waiting for its video blocks a new request, so the outcome cannot be
    // credited to a different item.
    if (ads && ads->rewardVideoLoaded && currentlyPurchasedItem.empty() && !product.empty()) {
        // Set before the request because the callback reads and clears it; if the callback ran
        // inside the call, setting it afterwards would leave the shop marked busy.
        currentlyPurchasedItem = product;
        ads->ShowRewardVedio(platform::whileAlive(engine::Ref<CoinShopEntrypoint>(this),
                                                  [](CoinShopEntrypoint& self, bool ok) { self.OnRewardVideoComplete(ok); }));
    }
    // The free buttons go off whether or not a video was requested. In a ride, the running check
    // of BundleMenuScript turns them on again once it finds a video ready.
    if (MainMenuScript* menu = MainMenuScript::Instance.get()) menu->DisableFreeItems();
    else if (BundleMenuScript* bundles = BundleMenuScript::Instance.get()) bundles->DisableFreeItems();
}

void CoinShopEntrypoint::OnRewardVideoComplete(bool complete) {
    if (complete) {
        // The price in the string is parsed but not charged here. A malformed product or an
        // unknown id grants nothing.
        const auto goods = ParseGoods(currentlyPurchasedItem);
        const std::string counter = goods ? CounterOf(goods->id) : "";
        if (!counter.empty() && goods->count > 0) {
            addToCounter(counter, goods->count);
            ridekeys::saveStore("the free goods");
            GamePlayData::AddLocalDataVersion();
            HandlePurchaseSuccessInGamePlay(goods->id);
        }
    }
    // A failed or skipped video frees the next request.
    currentlyPurchasedItem.clear();
}

// ---------------------------------------------------------------- in a ride

void CoinShopEntrypoint::HandlePurchaseSuccessInGamePlay(const std::string& productId) {
    if (!isGamePlay || !findPlayer()) return;
    // The id is matched by part, so the coin and video versions share a branch: "missile_coin" and
    // "missile_ads" both just close the combat bundles.
    if (contains(productId, "missile") || contains(productId, "bullet") || contains(productId, "shield")) {
        closeCombatBundles();
    } else if (contains(productId, "boost")) {
        boostCollection();
        closeCombatBundles();
    } else if (contains(productId, "timer")) {
        timerCollection();
        if (heavyBikeTurns::Instance && heavyBikeTurns::Instance->mainCamera) heavyBikeTurns::Instance->mainCamera->closeTimerBundle();
    } else if (contains(productId, "helmet")) {
        // A helmet is used at once to revive the player, if the player object carries that
        // component.
        if (revivePlayer* revive = player->getComponent<revivePlayer>()) revive->revival();
    }
}

void CoinShopEntrypoint::closeCombatBundles() {
    if (weaponAI* combat = player ? player->getComponent<weaponAI>() : nullptr) combat->closeBundle();
}

// Restarts the boost gauge from the new stock: with 4 boosts after the purchase, startedValue is
// 4, updatedValue is 0 and the bar is full.
void CoinShopEntrypoint::boostCollection() {
    if (!isGamePlay) return;
    weaponAI::startedValue = static_cast<float>(store().getInt("boosts", 0));
    weaponAI::updatedValue = 0.f;
    if (weaponAI* combat = findPlayer() ? player->getComponent<weaponAI>() : nullptr; combat && combat->boostFG)
        combat->boostFG->setFillAmount(1.f);
}

// The same restart for the timer gauge, whose values live in PhycamViews and whose bar hangs on
// the main camera; the values are reset even when no camera is there to show them.
void CoinShopEntrypoint::timerCollection() {
    if (!isGamePlay) return;
    PhycamViews::startedValue = static_cast<float>(store().getInt("timers", 0));
    PhycamViews::updatedValue = 0.f;
    if (heavyBikeTurns::Instance && heavyBikeTurns::Instance->mainCamera && heavyBikeTurns::Instance->mainCamera->timerFG)
        heavyBikeTurns::Instance->mainCamera->timerFG->setFillAmount(1.f);
}
