/*
 * Fills the fields of the garage window's components with parts of the built tree and gives the
 * buttons their actions. onCreate fetches four components from its own object and passes them
 * down: linkPanel and linkTabs store parts found by name, then bindItems and bindButtons attach
 * closures. The names are the contract with the window's builder and the item tables. A missing
 * part leaves its field null, its entry out or its click unbound, while the rest is still wired.
 */
#include "scenes/GarageShopPlaneLinks.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/garage/ShopPlane.h"
#include "frontend/garage/storeBtnHandlers.h"
#include "frontend/garage/weaponHandler.h"
#include "scenes/GarageItems.h"
#include "services/ads/RewardedVideoCounter.h"

namespace scenes {
namespace {
using garage::Click;
using garage::ItemList;
using ImageRef = engine::Ref<engine::Image>;
using ObjectRef = engine::Ref<engine::Object>;

// Searches below the given object at any depth and logs a miss, so a renamed part shows up in the
// log. The result can be null, and the callers have to cope with that.
engine::Object* part(const engine::Object& under, const std::string& name) {
    engine::Object* found = under.findDeep(name);
    if (!found) engine::Log::error("garage window: no \"" + name + "\"");
    return found;
}

template <class T>
T* partOf(const engine::Object& under, const std::string& name) {
    // Null has two causes: no such object, which part has logged, or an object without a T, which
    // is not logged here.
    engine::Object* o = part(under, name);
    return o ? o->getComponent<T>() : nullptr;
}

void onClick(engine::Object* o, EventTriggerListener::Action action) {
    // Accepting null lets callers pass a lookup result straight in; a missing button then costs
    // only its own action.
    if (o) EventTriggerListener::OnClickAddListener(o->getComponent<engine::Button>(), std::move(action));
}

// The highlight of each button of a list, in its order.
std::vector<ImageRef> highlights(const engine::Object& list, const ItemList& items) {
    // Entry i belongs to item i as long as every button exists. A button that is not found adds no
    // entry and moves the later ones down, while a button without a Highlight still adds an empty
    // entry and keeps the indices aligned.
    std::vector<ImageRef> out;
    for (const auto& item : items.buttons)
        if (engine::Object* button = list.findChild(item.name)) out.emplace_back(partOf<engine::Image>(*button, "Highlight"));
    return out;
}

// The lock icons by the item panel's field names.
void linkLocks(const engine::Object& window, weaponHandler& panel) {
    // Each pair ties an object name to the field it fills. The name has to equal the lock name in
    // the item table, because that is what the icon's object is called.
    const std::pair<const char*, ImageRef*> locks[] = {
        {"crowbarLock", &panel.crowbarLock},         {"doubleAxeLock", &panel.doubleAxeLock},
        {"stickLock", &panel.stickLock},             {"pipeLock", &panel.pipeLock},
        {"hammerLock", &panel.hammerLock},           {"shovelLock", &panel.shovelLock},
        {"swordLock", &panel.swordLock},             {"hugeAxeLock", &panel.hugeAxeLock},
        {"shotgunLock", &panel.shotgunLock},         {"pistolLock", &panel.pistolLock},
        {"riffleLock", &panel.riffleLock},           {"missileLock", &panel.missileLock},
        {"classicBikeLock", &panel.classicBikeLock}, {"fatRiderLock", &panel.fatRiderLock},
        {"longPistolLock", &panel.longPistolLock},   {"subMGunLock", &panel.subMGunLock},
        {"longSubMGunLock", &panel.longSubMGunLock}, {"hybridGunLock", &panel.hybridGunLock},
        {"sniperRiffleLock", &panel.sniperRiffleLock}, {"infinityBulletLock", &panel.infinityBulletLock},
        {"greyBikeLock", &panel.greyBikeLock},       {"redBikeLock", &panel.redBikeLock},
        {"blueBikeLock", &panel.blueBikeLock},       {"blackBikeLock", &panel.blackBikeLock},
        {"greyHarleyLock", &panel.greyHarleyLock},   {"redHarleyLock", &panel.redHarleyLock},
        {"blueHarleyLock", &panel.blueHarleyLock},   {"orangeHarleyLock", &panel.orangeHarleyLock},
    };
    for (const auto& [name, field] : locks) *field = partOf<engine::Image>(window, name);
    // Shirt locks go by position: the first shirt of kShirts fills entry 0. Each shirt needs a
    // lock name, since it becomes the string to search for.
    for (const auto& shirt : garage::kShirts.buttons) panel.shirtsLock.emplace_back(partOf<engine::Image>(window, shirt.lock));
}

void linkPanel(const engine::Object& window, weaponHandler& panel, storeBtnHandlers& tabs) {
    // The names have to match the bar names in garage::kStatGroups letter for letter, batDamage
    // but batrange. The search covers the whole window, so no other object in it may carry one of
    // these names.
    const std::pair<const char*, ImageRef*> bars[] = {
        {"damage", &panel.damage}, {"range", &panel.range},     {"batDamage", &panel.batDamage},
        {"batrange", &panel.batrange}, {"speed", &panel.speed}, {"control", &panel.control},
        {"attack", &panel.attack}, {"defence", &panel.defence}, {"skinDefence", &panel.skinDefence},
    };
    for (const auto& [name, field] : bars) *field = partOf<engine::Image>(window, name);
    panel.dressPlayer = &tabs;
    linkLocks(window, panel);
    // The pairing is not plain from the names: kSuperBikePaints fills heavybikeBarImage and
    // kClassicBikePaints fills harleybikeBarImage. Each vector is replaced as a whole and keeps
    // the order of its list.
    const std::pair<const ItemList*, std::vector<ImageRef>*> marks[] = {
        {&garage::kMelee, &panel.batBarImage},          {&garage::kGuns, &panel.pistolBarImage},
        {&garage::kSuperBikePaints, &panel.heavybikeBarImage}, {&garage::kShirts, &panel.bikerBarImage},
        {&garage::kClassicBikePaints, &panel.harleybikeBarImage}, {&garage::kBikes, &panel.bikesBarImage},
        {&garage::kRiders, &panel.ridersBarImages},
    };
    for (const auto& [list, field] : marks)
        if (const engine::Object* o = part(window, list->name)) *field = highlights(*o, *list);
    panel.coinBuyBtn = part(window, "Button_CoinBuy");
    panel.coinBuyPrice = partOf<engine::Text>(window, "Text_CoinPrice");
}

// The showcase objects of each tab stand in the lobby scene, under the garage root.
void linkShowcase(storeBtnHandlers& tabs) {
    const engine::Object* garage = nullptr;
    // garageRoot makes its object with this name and no parent, hence both tests. The loop does
    // not stop at a match, so with two such roots the last one found is used.
    for (const engine::Object* o : engine::allLiveObjects())
        if (o->name() == "GarageRoot" && !o->parent()) garage = o;
    if (!garage) {
        engine::Log::warning("garage window: no \"GarageRoot\" in the scene; the tabs show no showcase objects");
        return;
    }
    const std::pair<const char*, std::vector<ObjectRef>*> models[] = {
        {garage::kBikesModel, &tabs.bikesModel},       {garage::kColdWeaponModel, &tabs.coldWeaponModel},
        {garage::kThermalWeaponModel, &tabs.thermalWeaponModel}, {garage::kRidersModel, &tabs.ridersModel},
        {garage::kSalesModel, &tabs.salesModel},
    };
    for (const auto& [name, field] : models)
        if (engine::Object* o = part(*garage, name)) field->emplace_back(o);
}

void linkTabs(const engine::Object& window, storeBtnHandlers& tabs, weaponHandler& panel) {
    tabs.weaponhandler = &panel;
    const std::pair<const char*, ObjectRef*> lists[] = {
        {"batPanel", &tabs.batPanel},       {"pistolPanel", &tabs.pistolPanel},
        {"bikePanel", &tabs.bikePanel},     {"shirtPanel", &tabs.shirtPanel},
        {"heavybikeColorPanel", &tabs.heavybikeColorPanel}, {"harleybikeColorPanel", &tabs.harleybikeColorPanel},
        {"bikeSelectPanel", &tabs.bikeSelectPanel}, {"riderPanel", &tabs.riderPanel},
        {"salesPanel", &tabs.salesPanel},   {"batSpecs", &tabs.batSpecs},
        {"weaponSpecs", &tabs.weaponSpecs}, {"bikeSpecs", &tabs.bikeSpecs},
        {"riderSpecs", &tabs.riderSpecs},   {"skinSpecs", &tabs.skinSpecs},
    };
    for (const auto& [name, field] : lists) *field = part(window, name);
    for (std::size_t i = 1; i <= garage::kTabCaptions.size(); ++i) {
        engine::Object* side = part(window, "Tab_" + std::to_string(i));
        // Skipping the whole tab keeps the three vectors parallel: without Tab_3, Tab_4 becomes
        // index 2 in sideBtns, selectionImages and selectionText alike.
        if (!side) continue;
        tabs.sideBtns.emplace_back(side);
        tabs.selectionImages.emplace_back(side->getComponent<engine::Image>());
        tabs.selectionText.emplace_back(side->getComponentInChildren<engine::Text>(true));
    }
    linkShowcase(tabs);
}

void bindItems(const engine::Object& window, weaponHandler& panel) {
    for (const ItemList* list : garage::kLists) {
        const engine::Object* o = part(window, list->name);
        if (!o) continue;
        for (const auto& item : list->buttons) {
            // The closures outlive this loop, so each holds its own copy of the text and a pointer
            // to the panel, which sits on the window itself.
            const std::string data = item.data;
            weaponHandler* p = &panel;
            EventTriggerListener::Action action;
            // The click kind picks the panel method; FreeBat and Pistol pass no data. There is no
            // default, so a new kind needs a case here or its button is bound to an empty action.
            switch (item.click) {
                case Click::Paint: action = [p, data] { p->bikeClicked(data); }; break;
                case Click::Shirt: action = [p, data] { p->shirt2Clicked(data); }; break;
                case Click::Rider: action = [p, data] { p->riderClicked(data); }; break;
                case Click::Melee: action = [p, data] { p->coldWeaponClicked(data); }; break;
                case Click::Gun: action = [p, data] { p->thermalWeaponClicked(data); }; break;
                case Click::FreeBat: action = [p] { p->freeBatClicked(); }; break;
                case Click::Pistol: action = [p] { p->pistolClicked(); }; break;
                case Click::Bike: action = [p, data] { p->bikeSelectClicked(data); }; break;
                case Click::Sales: action = [p, data] { p->infinityBulletClicked(data); }; break;
            }
            onClick(o->findChild(item.name), std::move(action));
        }
    }
}

void bindButtons(const engine::Object& window, weaponHandler& panel, storeBtnHandlers& tabs,
                 RewardedVideoCounter& counter, ShopPlane& catalogue) {
    using Side = void (storeBtnHandlers::*)();
    // The order is the binding: entry i serves the tab numbered i + 1, so sides[4], the cold
    // weapons, answers Tab_5. The entries have to agree with garage::kTabCaptions in order and
    // number.
    const Side sides[] = {&storeBtnHandlers::OnClickBikeBtn,       &storeBtnHandlers::OnClickRiderBtn,
                          &storeBtnHandlers::OnClickBikePaintBtn,  &storeBtnHandlers::OnClickRiderShirtBtn,
                          &storeBtnHandlers::OnClickColdWeaponBtn, &storeBtnHandlers::OnClickThermalWeaponBtn,
                          &storeBtnHandlers::OnClickSalesBtn};
    // The method pointer is copied into each closure because the array is gone once bindButtons
    // returns, while tabs refers to the component itself.
    for (std::size_t i = 0; i < std::size(sides); ++i)
        onClick(part(window, "Tab_" + std::to_string(i + 1)), [&tabs, side = sides[i]] { (tabs.*side)(); });
    onClick(part(window, "Button_PrevTab"), [&tabs] { tabs.PreviousPlayerCharacteristic(); });
    onClick(part(window, "Button_NextTab"), [&tabs] { tabs.NextPlayerCharacteristic(); });
    onClick(part(window, "Button_PrevBike"), [&catalogue] { catalogue.OnPrevClicked(); });
    onClick(part(window, "Button_NextBike"), [&catalogue] { catalogue.OnNextClicked(); });
    onClick(part(window, "Button_CoinBuy"), [&panel] { panel.bikeBuyBtn(); });
    onClick(part(window, "Button_WatchVideo"), [&counter] { counter.OnClickWatchVideo(); });
    // Leaving cancels the bike costume on the panel before the tabs' exit handler runs; Play below
    // goes to the tabs alone.
    onClick(part(window, "Button_GarageExit"), [&panel, &tabs] {
        panel.cancelBikeCostume();
        tabs.OnClickExitBtn();
    });
    onClick(part(window, "Button_GaragePlay"), [&tabs] { tabs.OnClickPlayBtn(); });
}
}  // namespace

// Needs the finished tree, since it looks for sibling components added after it and for children
// at any depth. All four components are required: if one is missing, nothing at all is wired. It
// has to run once for each window, because shirtsLock and the tabs' vectors are appended to, and a
// second run would double their entries.
void ShopPlaneLinks::onCreate() {
    engine::Object& window = object();
    auto* panel = window.getComponent<weaponHandler>();
    auto* tabs = window.getComponent<storeBtnHandlers>();
    auto* counter = window.getComponent<RewardedVideoCounter>();
    auto* catalogue = window.getComponent<ShopPlane>();
    if (!panel || !tabs || !counter || !catalogue) {
        engine::Log::error("garage window: a component is missing");
        return;
    }
    linkPanel(window, *panel, *tabs);
    linkTabs(window, *tabs, *panel);
    counter->_WatchVideoBtn = partOf<engine::Button>(window, "Button_WatchVideo");
    counter->_VideoCounterTxt = partOf<engine::Text>(window, "Text_VideoCounter");
    bindItems(window, *panel);
    bindButtons(window, *panel, *tabs, *counter, *catalogue);
}

}  // namespace scenes
