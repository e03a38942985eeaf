/*
 * Runs the lobby's side panels by switching objects on and off and mirroring their state in flags,
 * with the key-value store as the source of the consumable counts. Creation seeds missing
 * counters, start resets the panel flags and launches the badge routine, and each frame rewrites
 * the ticket count. The reel and store panels reach into MapChoosePlane to hide its bars and bring
 * them back on closing. The store's tabs share showTab, and a named routine keeps the video
 * buttons in step with ad readiness while the free tab is in view.
 */
#include "frontend/lobby/MainMenuScript.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "frontend/widgets/SaveStore.h"
#include "services/ads/AdSourcesManager.h"

namespace {
const engine::StaticReset resetMainMenuScript{[] {
    MainMenuScript::Instance.reset();
    MainMenuScript::bonusGiven = false;
    MainMenuScript::insufficientTicket = false;
    MainMenuScript::giveReward = false;
}};

// The free-item check is started under this name so that stopFreeItemCheck can end it without
// holding a handle.
constexpr const char* kFreeItemCheck = "FreeItemCheck";
constexpr int kCoinItemPrice = 500;

engine::KeyValueStore& store() { return engine::App::current().store(); }

void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->setActive(active);
}

bool shown(const engine::Ref<engine::Object>& object) { return object && object->activeSelf(); }

void setText(const engine::Ref<engine::Text>& text, const std::string& content) {
    if (text) text->setText(content);
}

void setInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool interactable) {
    for (const engine::Ref<engine::Button>& button : buttons)
        if (button) button->setInteractable(interactable);
}

// Runs the action on the lobby window, or skips it when there is none, so the panels here still
// open and close without one.
template <class Action>
void onLobby(Action action) {
    if (MapChoosePlane* lobby = MapChoosePlane::Instance.get()) action(*lobby);
}
}  // namespace

void MainMenuScript::onCreate() {
    // Seeding goes by a missing key, not by a low count: a player who has used up the 3 helmets
    // keeps a stored 0 and is not given 3 again.
    const std::pair<const char*, int> counters[] = {{"Tickets", 1}, {"shields", 3}, {"helmets", 3}, {"boosts", 3},
                                                    {"timers", 3},  {"ammos", 80},  {"missile", 20}};
    for (const auto& [key, firstRun] : counters)
        if (!store().hasKey(key)) store().setInt(key, firstRun);
    // The garage's equipment keys, with the garage's own first-run values.
    if (!store().hasKey("shirtColor")) store().setString("shirtColor", "shirt1");
    if (!store().hasKey("bikeColor")) store().setString("bikeColor", "yellow");
    if (!store().hasKey("batSelect")) store().setInt("batSelect", 0);
    if (!store().hasKey("pistolSelect")) {
        store().setInt("pistolSelect", 0);
        SaveStore();
    }
    resetRewardTexture();
    mainSceen = true;
}

void MainMenuScript::onStart() {
    Instance = this;
    engine::Time::setTimeScale(1.f);
    ticketStoreActive = false;
    // This flag is static, so a spin left over from an earlier lobby would otherwise make spinBack
    // and ticketStoreFtn return early in this one.
    bonusGiven = false;
    spinPanelActive = false;
    cashBundle = false;
    storeBundle = false;
    cashPanelActive = false;
    startRoutine(refreshBadge());
}

void MainMenuScript::onFrame() { setText(NoofTickets, std::to_string(store().getInt("Tickets", 0))); }

// Polls for as long as the routine lives, because ticket changes are not announced here; the badge
// can trail the ticket text, which is rewritten each frame, by about half a second.
engine::Routine MainMenuScript::refreshBadge() {
    for (;;) {
        resetRewardTexture();
        co_await wait(0.5f);
    }
}

void MainMenuScript::resetRewardTexture() {
    if (!dailyBonusBG) return;
    engine::Object& badge = dailyBonusBG->object();
    auto* animation = badge.getComponent<engine::Animation>();
    if (store().getInt("Tickets", 0) <= 0) {
        dailyBonusBG->setSprite(bonusOff);
        // The clip is stopped before the rotation is reset, so the badge rests upright and not at
        // an angle the clip had reached. The quaternion takes w first, which makes 1, 0, 0, 0 the
        // identity.
        if (animation) animation->stop();
        badge.transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        return;
    }
    dailyBonusBG->setSprite(bonusOn);
    badge.transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    // The poll passes here about twice a second; the check keeps it from asking again for a clip
    // that is already running.
    if (animation && !animation->isPlaying(kBadgeClip)) animation->play(kBadgeClip);
}

// Opens the reel panel, while dailyBonusFtn opens the daily-reward panel. What is hidden here is
// brought back by spinBack, so the two must change together.
void MainMenuScript::dailyBonus() {
    onLobby([](MapChoosePlane& lobby) {
        lobby.HideTopPanel();
        lobby.HideBottomPanel();
        lobby.HideRateBtn();
    });
    setActive(spinPanel, true);
    setActive(bottomBarPanel, true);
    setActive(buttonPanel, false);
    spinPanelActive = true;
}

void MainMenuScript::spinBack() {
    // The strip must be at exactly zero speed and its prize dealt with before the panel can be
    // left. A missing spinner counts as standing still.
    if ((spinner && glm::length(spinner->velocity()) != 0.f) || bonusGiven) return;
    setActive(spinPanel, false);
    setActive(bottomBarPanel, false);
    setActive(buttonPanel, true);
    spinPanelActive = false;
    // The ticket store can be open over the reel, so it is closed along with it.
    if (shown(ticketStore)) {
        setActive(ticketStore, false);
        ticketStoreActive = false;
    }
    onLobby([](MapChoosePlane& lobby) {
        lobby.ShowTopPanel();
        lobby.ShowBottomPanel();
        lobby.ShowRateBtn();
    });
}

void MainMenuScript::dailyBonusFtn() {
    setActive(dailyBonusPanel, true);
    dailyBonusActive = true;
}

void MainMenuScript::closeDailyPanel() {
    engine::Time::setTimeScale(1.f);
    setActive(dailyBonusPanel, false);
    dailyBonusActive = false;
}

void MainMenuScript::insufficientTicketFtn() {
    if (store().getInt("Tickets", 0) > 0) return;
    setActive(insufficientTicketPanel, true);
    insufficientTicket = true;
}

void MainMenuScript::closeInsufficientTicketFtn() {
    setActive(insufficientTicketPanel, false);
    insufficientTicket = false;
}

void MainMenuScript::ticketStoreFtn() {
    if (bonusGiven) return;
    setActive(ticketStore, true);
    ticketStoreActive = true;
    closeInsufficientTicketFtn();
}

void MainMenuScript::closeticketStoreFtn() {
    engine::Time::setTimeScale(1.f);
    setActive(ticketStore, false);
    ticketStoreActive = false;
}

void MainMenuScript::cashBundleFtn() {
    // A second press closes whichever bundle panel is open, as its close button does.
    if (cashBundle || storeBundle) {
        cashCloseFtn();
        return;
    }
    setActive(cashBundlePanel, true);
    cashBundle = true;
    storeBundle = false;
    cashPanelActive = true;
}

// Remembers which panel was open before clearing the flags, because the store hides the lobby's
// bars and the cash panel does not. Bars are therefore restored only after the store.
void MainMenuScript::cashCloseFtn() {
    stopFreeItemCheck();
    engine::Time::setTimeScale(1.f);
    const bool storeWasOpen = storeBundle;
    cashBundle = false;
    storeBundle = false;
    if (storeWasOpen)
        onLobby([](MapChoosePlane& lobby) {
            lobby.ShowTopPanel();
            lobby.ShowBottomPanel();
        });
    closeBundlePanels();
}

void MainMenuScript::closeBundlePanels() {
    setActive(cashBundlePanel, false);
    setActive(storeBundlePanel, false);
    cashPanelActive = false;
}

void MainMenuScript::storeBundleFtn() {
    onLobby([](MapChoosePlane& lobby) {
        lobby.HideTopPanel();
        lobby.HideBottomPanel();
    });
    // The panel goes active before the free-item check starts, since that routine ends as soon as
    // it finds the panel hidden. The tab left active last time is refreshed, as its counts or
    // prices may be out of date.
    setActive(storeBundlePanel, true);
    if (shown(paidItemPanel)) UpdateCoinItemsAvail();
    if (shown(freeItemPanel)) startFreeItemCheck();
    if (shown(ownedItemPanel)) UpdateOwnedItems();
    storeBundle = true;
    cashBundle = false;
}

// Page and caption are matched by pointer, so the caller must pass the members themselves; the
// other pages are hidden and the other captions turn white.
void MainMenuScript::showTab(const engine::Ref<engine::Object>& page, const engine::Ref<engine::Text>& caption) {
    for (const engine::Ref<engine::Object>* each : {&paidItemPanel, &freeItemPanel, &ownedItemPanel})
        setActive(*each, each->get() == page.get());
    for (const engine::Ref<engine::Text>* each : {&paidText, &freeText, &ownedText})
        if (*each) (*each)->setColor(each->get() == caption.get() ? selectedColor : engine::colors::white);
}

void MainMenuScript::paidItemFtn() {
    UpdateCoinItemsAvail();
    stopFreeItemCheck();
    showTab(paidItemPanel, paidText);
}

void MainMenuScript::freeItemFtn() {
    UpdateFreeItemsAvail();
    showTab(freeItemPanel, freeText);
    // Started after showTab, because the routine's loop condition needs the free page to be
    // active.
    startFreeItemCheck();
}

void MainMenuScript::ownedItemFtn() {
    stopFreeItemCheck();
    UpdateOwnedItems();
    showTab(ownedItemPanel, ownedText);
}

// Stopping first leaves one check running however often the tab is pressed or the store reopened.
void MainMenuScript::startFreeItemCheck() {
    stopFreeItemCheck();
    startRoutine(freeItemCheck(), kFreeItemCheck);
}

void MainMenuScript::stopFreeItemCheck() { stopRoutine(kFreeItemCheck); }

// Ends by itself when the tab or the store is hidden, even on a path that did not call
// stopFreeItemCheck.
engine::Routine MainMenuScript::freeItemCheck() {
    while (shown(freeItemPanel) && shown(storeBundlePanel)) {
        UpdateFreeItemsAvail();
        co_await wait(0.5f);
    }
}

// One price governs the whole list: with 499 coins the buttons are off, with 500 they are on.
void MainMenuScript::UpdateCoinItemsAvail() {
    setInteractable(coinItemBtns, ArchiveData::GetInstance().GetPlayerMoney() >= kCoinItemPrice);
}

void MainMenuScript::DisableCoinItems() { setInteractable(coinItemBtns, false); }

void MainMenuScript::UpdateFreeItemsAvail() {
    setInteractable(freeItemBtns, AdSourcesManager::instance && AdSourcesManager::instance->IsRewardVideoReady());
}

void MainMenuScript::DisableFreeItems() { setInteractable(freeItemBtns, false); }

void MainMenuScript::UpdateOwnedItems() {
    const std::pair<const engine::Ref<engine::Text>*, const char*> owned[] = {
        {&ownedHelmetTxt, "helmets"}, {&ownedBoostTxt, "boosts"}, {&ownedMissileTxt, "missile"},
        {&ownedBulletTxt, "ammos"},   {&ownedShieldTxt, "shields"}, {&ownedTimerTxt, "timers"}};
    // A count of 3 reads "3X", and a missing key reads "0X".
    for (const auto& [text, key] : owned) setText(*text, std::to_string(store().getInt(key, 0)) + "X");
}
