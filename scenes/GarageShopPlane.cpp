/*
 * Builds the garage window as a tree of named objects and registers the builder as a template. The
 * components go on the root first, then the item lists, stat groups, tabs and right-hand buttons
 * are added as children. No button gets an action here: ShopPlaneLinks finds the parts by name and
 * binds them, so a name changed here has to change there too. Parts that depend on the chosen tab
 * or item start inactive.
 */
#include "scenes/GarageShopPlane.h"

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "frontend/garage/ShopPlane.h"
#include "frontend/garage/storeBtnHandlers.h"
#include "frontend/garage/weaponHandler.h"
#include "scenes/GarageItems.h"
#include "scenes/GarageShopPlaneLinks.h"
#include "scenes/WindowsWidgets.h"
#include "services/ads/RewardedVideoCounter.h"

namespace scenes {
namespace {
using namespace widgets;
using garage::ItemButton;
using garage::ItemList;

constexpr glm::vec2 kListAt{-40.f, 130.f};
constexpr glm::vec2 kListSize{720.f, 230.f};
constexpr glm::vec2 kItemSize{130.f, 95.f};
// Five columns span 4 * 145 + 130 = 710 and two rows 110 + 95 = 205, so ten items fit the 720 by
// 230 list; an eleventh would start a third row outside it.
constexpr float kColumnStep = 145.f;
constexpr float kRowStep = 110.f;
constexpr int kColumns = 5;

const engine::Color kTabText{0.85f, 0.85f, 0.85f, 1.f};
const engine::Color kTabMarkedText{1.f, 0.85f, 0.2f, 1.f};
const engine::Color kTabImage{0.3f, 0.3f, 0.35f, 1.f};
const engine::Color kTabMarkedImage{0.95f, 0.55f, 0.1f, 1.f};

// Fills rows from the top left, around the middle of the list. For i = 7 the column is 7 % 5 - 2 =
// 0 and the row is 1, which gives {0, 55 - 110} = {0, -55}. The 2 is the middle of five columns
// and has to follow kColumns.
glm::vec2 gridPlace(std::size_t i) {
    const float column = static_cast<float>(i % kColumns) - 2.f;
    const float row = static_cast<float>(i / kColumns);
    return {column * kColumnStep, kRowStep / 2.f - row * kRowStep};
}

// An item button: its highlight first (the image the panel marks), its caption, its lock icon.
void itemButton(engine::Object& list, const ItemButton& item, glm::vec2 at) {
    // The links look the button up under its list by this name, both for its highlight and for its
    // click.
    engine::Object& o = list.createChild(item.name);
    rect(o, at, kItemSize);
    o.addComponent<engine::Image>().setSprite("ItemButton");
    o.addComponent<engine::Button>();
    // Raycasts are off here and on the lock so that neither takes the click meant for the button
    // under it.
    image(o, "Highlight", "ItemHighlight", {0.f, -40.f}, {120.f, 8.f}).setRaycastTarget(false);
    engine::Object& caption = o.createChild("Label");
    rect(caption, {0.f, -10.f}, {125.f, 40.f});
    label(caption, item.caption, 18);
    // A null lock name means an item without a lock icon.
    if (!item.lock) return;
    engine::Image& lock = image(o, item.lock, "Lock", {40.f, 28.f}, {44.f, 30.f});
    lock.setRaycastTarget(false);
    engine::Object& locked = lock.object().createChild("Label");
    stretch(locked);
    label(locked, "Locked", 12);
    lock.object().setActive(false);  // the panel shows the locks of items not owned
}

engine::Object& itemList(engine::Object& window, const ItemList& list) {
    engine::Object& o = group(window, list.name, kListAt, kListSize);
    for (std::size_t i = 0; i < list.buttons.size(); ++i) itemButton(o, list.buttons[i], gridPlace(i));
    o.setActive(false);  // the tabs show one list at a time
    return o;
}

void statGroup(engine::Object& window, const garage::StatGroup& stats) {
    engine::Object& o = group(window, stats.name, {-40.f, -110.f}, {720.f, 120.f});
    float y = 25.f;
    // The bar's object name is the key the links search for. Rows step down by 50 from 25, so two
    // rows sit at 25 and -25; a third at -75 would leave the 120 high group.
    for (const auto& [bar, caption] : stats.bars) {
        text(o, std::string(bar) + "Caption", caption, {-260.f, y}, 22).object().getComponent<engine::RectTransform>()->setSizeDelta(
            {160.f, 40.f});
        engine::Image& fill = image(o, bar, "StatBar", {60.f, y}, {420.f, 24.f});
        fill.setType(engine::ImageType::Filled);
        fill.setFillAmount(0.f);
        fill.setRaycastTarget(false);
        y -= 50.f;
    }
    o.setActive(false);
}

void sideButtons(engine::Object& window) {
    engine::Object& column = group(window, "SideButtons", {-590.f, 0.f}, {160.f, 560.f});
    // Tab names count from 1, as the links expect. A seventh tab lands at 240 - 480 = -240, the
    // last place inside the 560 high column.
    for (std::size_t i = 0; i < garage::kTabCaptions.size(); ++i) {
        engine::Object& tab =
            button(column, "Tab_" + std::to_string(i + 1), garage::kTabCaptions[i], {0.f, 240.f - 80.f * static_cast<float>(i)},
                   {150.f, 64.f});
        tab.getComponent<engine::Image>()->setSprite("TabNormal");
    }
    button(window, "Button_PrevTab", "Up", {-590.f, 310.f}, {150.f, 44.f});
    button(window, "Button_NextTab", "Down", {-590.f, -310.f}, {150.f, 44.f});
}

void rightColumn(engine::Object& window) {
    engine::Object& video = window.createChild("Button_WatchVideo");
    rect(video, {500.f, 120.f}, {260.f, 110.f});
    video.addComponent<engine::Image>().setSprite("WatchVideo");
    video.addComponent<engine::Button>();
    engine::Object& counter = video.createChild("Text_VideoCounter");
    stretch(counter);
    label(counter, "0/99\nUnlock All", 24);

    engine::Object& buy = window.createChild("Button_CoinBuy");
    rect(buy, {500.f, -20.f}, {260.f, 90.f});
    buy.addComponent<engine::Image>().setSprite("CoinBuy");
    buy.addComponent<engine::Button>();
    image(buy, "Image_Coin", "Coin", {-90.f, 0.f}, {44.f, 44.f}).setRaycastTarget(false);
    engine::Object& price = buy.createChild("Text_CoinPrice");
    rect(price, {20.f, 0.f}, {180.f, 60.f});
    label(price, "", 28);
    buy.setActive(false);  // shown with the price of an item not owned

    button(window, "Button_GaragePlay", "PLAY", {500.f, -170.f}, {260.f, 100.f});
    button(window, "Button_GarageExit", "Back", {560.f, 320.f}, {180.f, 70.f});
}

std::unique_ptr<engine::Object> shopPlaneWindow() {
    auto root = engine::Object::create("ShopPlane");
    stretch(*root);
    // The links first: the others find their parts wired when they are created.
    root->addComponent<ShopPlaneLinks>();
    weaponHandler& panel = root->addComponent<weaponHandler>();
    panel.green = {0.2f, 0.85f, 0.3f, 1.f};
    panel.white = {1.f, 1.f, 1.f, 1.f};
    storeBtnHandlers& tabs = root->addComponent<storeBtnHandlers>();
    tabs.selectedTex = "TabSelected";
    tabs.unselectedTex = "TabNormal";
    tabs.selectedTextColor = kTabMarkedText;
    tabs.unselectedTextColor = kTabText;
    tabs.selectedImageColor = kTabMarkedImage;
    tabs.unselectedImageColor = kTabImage;
    root->addComponent<RewardedVideoCounter>();
    root->addComponent<ShopPlane>();

    text(*root, "Text_GarageTitle", "Garage", {0.f, 330.f}, 40);
    // The lists have to exist before the bike arrows are added, and garage::kLists has to contain
    // kBikes, because the result of findChild is dereferenced at once.
    for (const ItemList* list : garage::kLists) itemList(*root, *list);
    engine::Object& bikes = *root->findChild(garage::kBikes.name);
    // Indices 5 and 6 open the second row, at {-290, -55} and {-145, -55}, so the bikes themselves
    // have to keep to the five places of the first row.
    button(bikes, "Button_PrevBike", "< Bike", gridPlace(kColumns), kItemSize);
    button(bikes, "Button_NextBike", "Bike >", gridPlace(kColumns + 1), kItemSize);
    // The single-list layout's combined list; this garage shows one list a tab.
    group(*root, "bikePanel", kListAt, kListSize).setActive(false);
    for (const garage::StatGroup& stats : garage::kStatGroups) statGroup(*root, stats);
    sideButtons(*root);
    rightColumn(*root);
    root->setActive(false);  // wakes with its push
    return root;
}
}  // namespace

void registerGarageWindow() { engine::Resources::registerTemplate("UIInterface/ShopPlane", shopPlaneWindow); }

}  // namespace scenes
