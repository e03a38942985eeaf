#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class Image;
class Object;
class Rigidbody;
class Text;
}  // namespace engine

// The lobby's panel controller: the first-run values of the consumable counters ("Tickets",
// "shields", "helmets", "boosts", "timers", "ammos", "missile"), the ticket counter and its badge,
// the reel, daily-reward, not-enough-tickets and ticket-store panels, and the two bundle panels
// (cash, and store with its coins, video and owned tabs). It sits on an object that is never hidden.
class MainMenuScript : public engine::Component {
public:
    // Set when it starts; never cleared.
    static inline engine::Ref<MainMenuScript> Instance;
    // A reel spin is under way or its prize is shown: the reel cannot start, its panel cannot be
    // left and the ticket store cannot open.
    static inline bool bonusGiven = false;
    static inline bool insufficientTicket = false;
    static inline bool giveReward = false;

    static constexpr const char* kBadgeClip = "daily bonus";

    engine::Ref<engine::Object> dailyBonusPanel;
    engine::Ref<engine::Object> ticketStore;
    // The reel strip's body: the reel panel stays while it moves.
    engine::Ref<engine::Rigidbody> spinner;
    engine::Ref<engine::Object> insufficientTicketPanel;
    engine::Ref<engine::Object> spinPanel;
    engine::Ref<engine::Object> buttonPanel;
    engine::Ref<engine::Object> bottomBarPanel;
    bool spinPanelActive = false;
    engine::Ref<engine::Image> dailyBonusBG;
    std::string bonusOn;
    std::string bonusOff;
    engine::Color selectedColor{1.f, 0.8f, 0.f, 1.f};
    bool cashBundle = false;
    bool storeBundle = false;
    std::string plusTexture;
    engine::Ref<engine::Object> storeBundlePanel;
    engine::Ref<engine::Object> paidItemPanel;
    engine::Ref<engine::Object> freeItemPanel;
    engine::Ref<engine::Object> ownedItemPanel;
    engine::Ref<engine::Text> paidText;
    engine::Ref<engine::Text> freeText;
    engine::Ref<engine::Text> ownedText;
    engine::Ref<engine::Text> NoofTickets;
    engine::Ref<engine::Text> ownedHelmetTxt;
    engine::Ref<engine::Text> ownedBulletTxt;
    engine::Ref<engine::Text> ownedBoostTxt;
    engine::Ref<engine::Text> ownedTimerTxt;
    engine::Ref<engine::Text> ownedMissileTxt;
    engine::Ref<engine::Text> ownedShieldTxt;
    engine::Ref<engine::Object> cashBundlePanel;
    bool playClicked = false;
    bool ticketStoreActive = false;
    bool cashPanelActive = false;
    bool dailyBonusActive = false;
    bool mainSceen = true;
    std::vector<engine::Ref<engine::Button>> freeItemBtns;
    std::vector<engine::Ref<engine::Button>> coinItemBtns;

    void resetRewardTexture();
    void dailyBonus();
    void spinBack();
    void dailyBonusFtn();
    void closeDailyPanel();
    void insufficientTicketFtn();
    void closeInsufficientTicketFtn();
    void ticketStoreFtn();
    void closeticketStoreFtn();
    void cashBundleFtn();
    void cashCloseFtn();
    void storeBundleFtn();
    void paidItemFtn();
    void freeItemFtn();
    void ownedItemFtn();
    void UpdateCoinItemsAvail();
    void DisableCoinItems();
    void UpdateFreeItemsAvail();
    void DisableFreeItems();
    void UpdateOwnedItems();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    engine::Routine refreshBadge();
    engine::Routine freeItemCheck();
    void startFreeItemCheck();
    void stopFreeItemCheck();
    void closeBundlePanels();
    void showTab(const engine::Ref<engine::Object>& page, const engine::Ref<engine::Text>& caption);
};
