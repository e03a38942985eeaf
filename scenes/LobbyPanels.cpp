/*
 * Builds the lobby's pop-up panels and binds their buttons to one MainMenuScript, which sits on
 * the LobbyPanels root and gets a reference to each panel and to the texts and buttons it works
 * with. Panels are made once, hidden, and opened later through the script's methods. Goods
 * purchases go to the coin shop and a few buttons to the map plane, both looked up at the moment
 * of the press. The build order matters: the reel's content needs the ticket panels to exist.
 */
#include "scenes/LobbyPanels.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "frontend/lobby/MainMenuScript.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "scenes/DailyCalendar.h"
#include "scenes/PrizeReel.h"
#include "scenes/WindowsWidgets.h"
#include "services/offers/CoinShopEntrypoint.h"

namespace scenes {
namespace {
using namespace widgets;

constexpr float kBadgeSpinSeconds = 1.5f;

// The caption and the product string are written separately, so a change of price or amount must
// be made in both.
struct Goods {
    const char* name;
    const char* caption;
    const char* product;  // as the coin shop reads it
};

// The product reads kind, price, amount: "boost_coin,500,3" is three boosts for 500 coins.
const std::vector<Goods> kCoinGoods = {
    {"Button_BuyBoosts", "3 boosts: 500", "boost_coin,500,3"},
    {"Button_BuyTimers", "3 slow-motion: 500", "timer_coin,500,3"},
    {"Button_BuyAmmo", "80 bullets: 500", "bullet_coin,500,80"},
    {"Button_BuyMissiles", "5 missiles: 500", "missile_coin,500,5"},
};

// Paid for by watching a video, so these have no price, just kind and amount: "bullet_ads,20" is
// twenty bullets.
const std::vector<Goods> kVideoGoods = {
    {"Button_FreeBoost", "1 boost", "boost_ads,1"},      {"Button_FreeTimer", "1 slow-motion", "timer_ads,1"},
    {"Button_FreeAmmo", "20 bullets", "bullet_ads,20"},  {"Button_FreeMissile", "1 missile", "missile_ads,1"},
    {"Button_FreeHelmet", "1 helmet", "helmet_ads,1"},   {"Button_FreeShield", "1 shield", "shield_ads,1"},
};

// Runs the action on the coin shop if there is one at that moment, and otherwise does nothing. The
// lookup is repeated at every call, so the shop may be created after these panels.
template <class Action>
void onShop(Action action) {
    if (CoinShopEntrypoint* shop = CoinShopEntrypoint::Instance.get()) action(*shop);
}

// The reel's badge on its button: its clip turns it while tickets are left.
engine::Image& badge(engine::Object& reelButton) {
    engine::Image& picture = image(reelButton, "Image_DailyBonus", "BonusOn", {95.f, 40.f}, {50.f, 50.f});
    picture.setRaycastTarget(false);
    auto& animation = picture.object().addComponent<engine::Animation>();
    // The badge stays still until the clip is started by the name set below, which is the script's
    // own constant.
    animation.setPlayAutomatically(false);
    engine::AnimationClip turn;
    turn.name = MainMenuScript::kBadgeClip;
    turn.length = kBadgeSpinSeconds;
    turn.wrapMode = engine::WrapMode::Loop;
    animation.addClip(turn);
    return picture;
}

// Makes the reel's screen and its bottom bar, but leaves the screen empty and active;
// addReelContent fills and hides it later.
void addReel(engine::Object& root, MainMenuScript& menu) {
    engine::Object& spin = screenPanel(root, "SpinPanel", {0.05f, 0.05f, 0.15f, 0.95f});
    text(spin, "Text_SpinTitle", "Prize Reel", {0.f, 300.f}, 40);
    onClick(button(spin, "Button_SpinBack", "Back", {-580.f, 320.f}, {120.f, 70.f}), [&menu] { menu.spinBack(); });
    menu.spinPanel = &spin;

    // The bar is a child of the root, not of the reel's screen, so it has to be shown and hidden
    // separately. Being added later, it lies above that screen.
    engine::Object& bar = panel(root, "SpinBottomBar", {0.f, -325.f}, {1334.f, 100.f});
    onClick(button(bar, "Button_TicketStore", "Get Tickets", {0.f, 0.f}, {240.f, 80.f}), [&menu] { menu.ticketStoreFtn(); });
    bar.setActive(false);
    menu.bottomBarPanel = &bar;
}

// After the ticket panels: the reel hands the not-enough-tickets panel on.
void addReelContent(MainMenuScript& menu) {
    // Relies on menu.spinPanel from addReel and on the ticket panels already set in the script.
    addPrizeReel(*menu.spinPanel, menu);
    menu.spinPanel->setActive(false);
}

// Both panels come after the reel's screen, so they open above it. The store is made after the
// not-enough-tickets panel, whose button leads to it, and so lies on top of that too.
void addTicketPanels(engine::Object& root, MainMenuScript& menu) {
    engine::Object& none = panel(root, "InsufficientTicketPanel", {0.f, 0.f}, {600.f, 300.f});
    text(none, "Text_NoTickets", "You have no tickets left", {0.f, 60.f}, 28);
    onClick(button(none, "Button_BuyTickets", "Get Tickets", {-130.f, -80.f}), [&menu] { menu.ticketStoreFtn(); });
    onClick(button(none, "Button_InsufficientClose", "Close", {130.f, -80.f}),
            [&menu] { menu.closeInsufficientTicketFtn(); });
    none.setActive(false);
    menu.insufficientTicketPanel = &none;

    engine::Object& store = panel(root, "TicketStorePanel", {0.f, 0.f}, {700.f, 360.f});
    text(store, "Text_TicketStore", "Tickets come with the daily rewards", {0.f, 60.f}, 28);
    onClick(button(store, "Button_TicketStoreClose", "Close", {0.f, -110.f}), [&menu] { menu.closeticketStoreFtn(); });
    store.setActive(false);
    menu.ticketStore = &store;
}

void addDailyPanel(engine::Object& root, MainMenuScript& menu) {
    engine::Object& daily = screenPanel(root, "DailyBonusPanel");
    text(daily, "Text_DailyTitle", "Daily Rewards", {0.f, 300.f}, 40);
    onClick(button(daily, "Button_DailyClose", "Close", {580.f, 320.f}, {120.f, 70.f}), [&menu] { menu.closeDailyPanel(); });
    // The calendar is given the root as well as its own panel.
    addDailyCalendar(daily, root);
    daily.setActive(false);
    menu.dailyBonusPanel = &daily;
}

// Below the top bar, so the add-coins button that opened it closes it again.
void addCashBundle(engine::Object& root, MainMenuScript& menu) {
    engine::Object& cash = panel(root, "CashBundlePanel", {0.f, -40.f}, {700.f, 380.f}, {0.1f, 0.1f, 0.2f, 0.95f});
    text(cash, "Text_CashTitle", "Get Coins", {0.f, 140.f}, 36);
    // The 1000 is caption text only: the handler passes no amount, so the two must be kept in step
    // by hand.
    onClick(button(cash, "Button_CashVideo", "Watch a video: 1000 coins", {0.f, 20.f}, {400.f, 80.f}), [] {
        if (MapChoosePlane::Instance) MapChoosePlane::Instance->OnClickFreeCoins();
    });
    onClick(button(cash, "Button_CashClose", "Close", {0.f, -120.f}), [&menu] { menu.cashCloseFtn(); });
    cash.setActive(false);
    menu.cashBundlePanel = &cash;
}

// Makes one page of goods buttons and adds them to the given list in table order, so a button's
// index there is its index in the goods table if the list was empty. The flag picks whether a
// press pays by video or with coins.
engine::Object& goodsPage(engine::Object& store, const char* name, const std::vector<Goods>& goods,
                          std::vector<engine::Ref<engine::Button>>& buttons, bool forVideo) {
    engine::Object& page = group(store, name, {0.f, -40.f}, {1200.f, 400.f});
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // Four to a row at x = -450, -150, 150 and 450. The fifth (i = 4) starts the second row at
        // -450, -60. There are just two rows: a ninth would land on the fifth.
        const float x = -450.f + 300.f * static_cast<float>(i % 4);
        const float y = i < 4 ? 80.f : -60.f;
        engine::Object& o = button(page, goods[i].name, goods[i].caption, {x, y}, {260.f, 100.f});
        // A copy that the handler captures by value, so it doesn't depend on the table or the loop
        // variable when pressed. The inner lambda may capture by reference because onShop runs it
        // at once.
        const std::string product = goods[i].product;
        onClick(o, [product, forVideo] {
            onShop([&](CoinShopEntrypoint& shop) {
                if (forVideo) shop.BuyProductWithRewardAds(product);
                else shop.BuyProductWithCoins(product);
            });
        });
        buttons.emplace_back(o.getComponent<engine::Button>());
    }
    return page;
}

engine::Object& ownedPage(engine::Object& store, MainMenuScript& menu) {
    engine::Object& page = group(store, "OwnedItemPanel", {0.f, -40.f}, {1200.f, 400.f});
    // Pairs each text's object name with the address of the script's field for it, so one loop can
    // both create the text and store the reference.
    const std::vector<std::pair<const char*, engine::Ref<engine::Text>*>> counts = {
        {"Text_OwnedHelmets", &menu.ownedHelmetTxt}, {"Text_OwnedBoosts", &menu.ownedBoostTxt},
        {"Text_OwnedMissiles", &menu.ownedMissileTxt}, {"Text_OwnedAmmo", &menu.ownedBulletTxt},
        {"Text_OwnedShields", &menu.ownedShieldTxt},  {"Text_OwnedTimers", &menu.ownedTimerTxt},
    };
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Three to a row at x = -400, 0 and 400; the timers (i = 5) come last at 400, -60. The
        // texts start empty.
        const float x = -400.f + 400.f * static_cast<float>(i % 3);
        const float y = i < 3 ? 80.f : -60.f;
        *counts[i].second = &text(page, counts[i].first, "", {x, y}, 30);
    }
    return page;
}

// The coins page is the one left active, so it shows when the store first opens, while the free
// and owned pages start hidden.
void addStoreBundle(engine::Object& root, MainMenuScript& menu) {
    engine::Object& store = screenPanel(root, "StoreBundlePanel", {0.05f, 0.05f, 0.15f, 0.95f});
    text(store, "Text_StoreTitle", "Store", {0.f, 310.f}, 40);
    engine::Object& paidTab = button(store, "Button_PaidTab", "Coins", {-300.f, 220.f});
    engine::Object& freeTab = button(store, "Button_FreeTab", "Free", {0.f, 220.f});
    engine::Object& ownedTab = button(store, "Button_OwnedTab", "Owned", {300.f, 220.f});
    onClick(paidTab, [&menu] { menu.paidItemFtn(); });
    onClick(freeTab, [&menu] { menu.freeItemFtn(); });
    onClick(ownedTab, [&menu] { menu.ownedItemFtn(); });
    // The script gets the tabs' caption texts, found below each button, and not the buttons
    // themselves.
    menu.paidText = paidTab.getComponentInChildren<engine::Text>();
    menu.freeText = freeTab.getComponentInChildren<engine::Text>();
    menu.ownedText = ownedTab.getComponentInChildren<engine::Text>();
    menu.paidItemPanel = &goodsPage(store, "PaidItemPanel", kCoinGoods, menu.coinItemBtns, false);
    engine::Object& free = goodsPage(store, "FreeItemPanel", kVideoGoods, menu.freeItemBtns, true);
    free.setActive(false);
    menu.freeItemPanel = &free;
    engine::Object& owned = ownedPage(store, menu);
    owned.setActive(false);
    menu.ownedItemPanel = &owned;
    // Uses the same handler as the close button of the cash bundle, so a change to cashCloseFtn
    // affects both panels.
    onClick(button(store, "Button_StoreBundleClose", "Close", {580.f, 320.f}, {120.f, 70.f}), [&menu] { menu.cashCloseFtn(); });
    store.setActive(false);
    menu.storeBundlePanel = &store;
}
}  // namespace

// Expects the main button panel to exist already, and adds the reel, store and rating buttons to
// it. Returns the script, which belongs to the new root.
MainMenuScript& addLobbyPanels(engine::Object& parent, engine::Object& mainMenu) {
    engine::Object& root = parent.createChild("LobbyPanels");
    stretch(root);
    // Created before any button, since the handlers capture it by reference. The ones on the main
    // menu sit outside this root, so the script must not go away while those can still be pressed.
    MainMenuScript& menu = root.addComponent<MainMenuScript>();
    menu.buttonPanel = &mainMenu;
    menu.bonusOn = "BonusOn";
    menu.bonusOff = "BonusOff";
    menu.plusTexture = "Plus";

    engine::Object& reelButton = button(mainMenu, "Button_PrizeReel", "Prize Reel", {-480.f, 120.f}, {240.f, 110.f});
    onClick(reelButton, [&menu] { menu.dailyBonus(); });
    // The badge is a child of the reel button and ignores raycasts, so a press on it counts as one
    // on the button.
    menu.dailyBonusBG = &badge(reelButton);
    // The "1" is a starting text; the script holds the reference through which it can be changed.
    engine::Text& tickets = text(reelButton, "Text_Tickets", "1", {0.f, -32.f}, 22);
    tickets.object().getComponent<engine::RectTransform>()->setSizeDelta({200.f, 30.f});
    menu.NoofTickets = &tickets;
    onClick(button(mainMenu, "Button_StoreBundle", "Store", {-480.f, -20.f}, {240.f, 90.f}),
            [&menu] { menu.storeBundleFtn(); });
    // The rate-the-app prompt; the store page is "ButtonRate".
    engine::Object& rateUs = button(mainMenu, "Button_RateUs", "Like it?", {480.f, 60.f}, {200.f, 80.f});
    EventTriggerListener::OnClickAddListener(
        rateUs.getComponent<engine::Button>(),
        [] {
            if (MapChoosePlane::Instance) MapChoosePlane::Instance->OpenRatingPanel();
        },
        false);

    // Keep addReel first, then the ticket panels, then the reel's content: each step reads what
    // the earlier ones stored in the script. The order also decides which panel lies above which.
    addReel(root, menu);
    addTicketPanels(root, menu);
    addReelContent(menu);
    addDailyPanel(root, menu);
    addCashBundle(root, menu);
    addStoreBundle(root, menu);
    return menu;
}

}  // namespace scenes
