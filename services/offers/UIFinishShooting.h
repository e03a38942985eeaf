#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine
struct WeaponItem;

// The end panel of a catalogue-bike trial from the older result screens: the tried bike with its
// price to buy it, a retry with it, or back to the lobby. It acts only after its own retry.
class UIFinishShooting : public engine::Component {
public:
    // Display models named after the bikes' display names.
    std::vector<engine::Ref<engine::Object>> _3dWeaponList;
    engine::Ref<engine::Button> _goldBtn;
    engine::Ref<engine::Text> _goldText;
    engine::Ref<engine::Button> _retryBtn, _tryWeaponQuitBtn, _quitGameBtn;
    engine::Ref<engine::Text> _weaponName;
    int currentIndex = 0;
    std::shared_ptr<WeaponItem> _currentItem;
    std::vector<std::shared_ptr<WeaponItem>> _weaponItemsList;

    void OnClickBuyGunBtn();
    void OnClickQuitTryWeapon();
    void OnClickRetry();

private:
    void onStart() override;
    void check();
};
