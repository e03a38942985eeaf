#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

// The level end's offer to buy, for coins, the weapon tried in the ride: the panel shows it with
// its price and rarity tag, and the rewarded-video counter beside it shows the videos still
// needed to unlock it.
class BuyTriedWeaponController : public engine::Component {
public:
    static engine::Ref<BuyTriedWeaponController> Instance;  // defined beside its reset

    // The price and the rarity tag of each item that can be tried.
    struct Offer {
        int coins = 0;  // 0: not sold for coins
        const char* tag = "";
    };
    static const std::map<std::string, Offer> _WeaponPriceTable;

    std::vector<engine::Ref<engine::Object>> weapons;
    std::vector<engine::Ref<engine::Object>> weaponModels;
    engine::Ref<engine::Text> coinsPriceTxt;
    engine::Ref<engine::Text> promotionTxt;
    engine::Ref<engine::Image> promotionImage;
    engine::Color specialColor{1.f, 0.55f, 0.f, 1.f};
    engine::Ref<engine::Button> buyWeaponCoinsBtn;
    // The ownership key of the weapon tried in this ride, "" when none.
    std::string triedWeapon;

    virtual bool HasTriedWeapon();
    virtual void ShowTriedWeapon();
    void BuyTriedWeapon();
    // The weapon with ownership key `weaponName` is owned now (bought, or a video unlocked it).
    virtual void SetWeaponOwned(const std::string& weaponName);
    virtual void HideWeapons();
    void SetTriedWeapon(const std::string& weaponName) { triedWeapon = weaponName; }
    bool IsTryingWeapon(const std::string& weapon) const { return triedWeapon == weapon; }
    // The coin price of an item; 0 when it is not sold for coins.
    static int PriceOf(const std::string& key);

protected:
    void onCreate() override {
        Instance = this;
        triedWeapon.clear();
    }
    void onDestroy() override { engine::clearIfSelf(Instance, this); }
};
