#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
struct WeaponItem;

// The older result window's offer to try a catalogue bike for a rewarded video.
class TryWeaponPlane : public engine::Component {
public:
    engine::Ref<engine::Image> _weaponIcon;
    engine::Ref<engine::Text> _weaponName, _congratulations, _grenadeNumTxt;
    engine::Ref<engine::Button> _watchAdsBtn;
    std::shared_ptr<WeaponItem> _weaponItem;
    bool _isTryWeapon = false;

    static constexpr int kGrenadesGiven = 5;

    // Shows `item`: its icon when it is tried already, else the button that tries it.
    void SetTryWeaponIndex(std::shared_ptr<WeaponItem> item, bool isTry);
    void OnClickWatchAds();
    void OnRewardVideoComplete(bool complete);

private:
    void onCreate() override;
};
