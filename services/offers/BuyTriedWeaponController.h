#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The level end's offer of the weapon tried in the ride. Nothing in a scene carries it yet; the
// video counter tells it when a video unlocks the weapon it shows, only while it is there.
class BuyTriedWeaponController : public engine::Component {
public:
    static inline engine::Ref<BuyTriedWeaponController> Instance;

    // The weapon with ownership key `weaponName` is owned now.
    virtual void SetWeaponOwned(const std::string& /*weaponName*/) {}
};
