#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace engine {
class Object;
}  // namespace engine

// A rival that swings a bat or an axe at the player from either side. It switches itself off
// when it is made on every level the game has (it was meant for a nineteenth), and nothing calls
// its swings. No scene of the game carries it.
class OpponentWeaponAI : public engine::Component {
public:
    static constexpr int kOwnLevel = 19;
    // When the held weapon gives way to its swinging copy, and when it comes back.
    static constexpr float kSwingOut = 0.2f;
    static constexpr float kSwingBack = 0.55f;

    bool isAttacking = false;
    engine::Ref<engine::Object> normalPlayer, weaponisedPlayer;
    engine::Ref<engine::Object> batNormal, axeNormal, batWeaponised, axeWeaponised;
    engine::Ref<engine::Object> axeLeftInner, axeRightInner, batLeftInner, batRightInner;
    std::string batRight = "batRight", batLeft = "batLeft";
    bool BatLeftAttack = false, BatRightAttack = false, axeLeftAttack = false, axeRightAttack = false;
    bool crash = false, isdead = false;
    engine::AudioClip axeSound, batSound;
    int bikeID = 0;

    void playerBatLeftAttack();
    void playerBatRightAttack();
    void playerAxeLeftAttack();
    void playerAxeRightAttack();

private:
    void onCreate() override;

    void swing(bool axe, bool leftSide);
    void swingOut();
    void swingBack();
    void attackEnd();
    engine::Object* swingingCopy() const;
};
