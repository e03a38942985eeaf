/*
 * Chooses, finds and shows the rider's weapons and keeps the combat display in step with the ride.
 * onCreate settles the selection from the store, onStart passes it to UpdateBike, and that looks
 * up the models under the rider before showing the equipped ones. Weapons are known by index
 * throughout, and tables in the same order turn an index into a model path or a member. Each frame
 * copies the rider's state, refreshes the counters and cancels attacks while the rider is
 * staggering, crashed or dead.
 */
#include "combat/weapons/weaponAI.h"

#include <string>

#include "combat/weapons/CombatReport.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Trail.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/garage/weaponHandler.h"
#include "platform/DateText.h"
#include "platform/Platform.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/level/RideKeys.h"

engine::Ref<weaponAI> weaponAI::Instance;
bool weaponAI::boostBundleOpened = false;
bool weaponAI::ammoBundleOpened = false;
bool weaponAI::shieldBundleOpened = false;
bool weaponAI::missileBundleOpened = false;
int weaponAI::noOfCarsHit = 0;
float weaponAI::startedValue = 0.f;
float weaponAI::updatedValue = 0.f;

namespace {
// Puts every static defined above back to its initial value. A new static needs a line here too,
// or it keeps its old value through a reset.
const engine::StaticReset resetCombatStatics{[] {
    weaponAI::Instance.reset();
    weaponAI::boostBundleOpened = weaponAI::ammoBundleOpened = false;
    weaponAI::shieldBundleOpened = weaponAI::missileBundleOpened = false;
    weaponAI::noOfCarsHit = 0;
    weaponAI::startedValue = weaponAI::updatedValue = 0.f;
}};

using Slot = engine::Ref<engine::Object> weaponAI::*;
using TrailSlot = engine::Ref<engine::Trail> weaponAI::*;

constexpr const char* kSpine = "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/";
constexpr const char* kMeleeHolder = "Weapons/Weapons_L_01/";
constexpr const char* kGunHolder = "Weapons/Weapons_L_02/";

// The melee weapons and guns by their index in the stat tables.
constexpr const char* kMeleeModels[weaponAI::kMeleeWeapons] = {"baseball_bat_L", "crowbar_L", "doubleaxe_L",
                                                               "Stick_L",        "pipe_L",    "Hammer_L",
                                                               "shovel_L",       "Twin_sword_L", "Axe_L"};
// In the same order as the model names: findEquipment stores the model of name i in slot i, so a
// weapon must sit at the same place in both. An entry too few would still compile and leave a null
// member pointer at the end, which the loops would then use.
constexpr Slot kMeleeSlots[weaponAI::kMeleeWeapons] = {
    &weaponAI::baseballBatNormal, &weaponAI::crowbarNormal, &weaponAI::doubleAxeNormal,
    &weaponAI::stickNormal,       &weaponAI::pipeNormal,    &weaponAI::hammerNormal,
    &weaponAI::shovelNormal,      &weaponAI::swordNormal,   &weaponAI::hugeAxeNormal};
constexpr const char* kGunModels[weaponAI::kGuns] = {"SM_Wep_Revolver_01", "SM_Wep_Pistol_01",  "ShotGun_L",
                                                     "SM_Wep_SubMGun_01",  "SM_Wep_SubMGun_03", "Riffle_L",
                                                     "SM_Wep_Hybrid_01",   "SM_Wep_SniperRifle_01", "rocketLancher"};
constexpr Slot kGunSlots[weaponAI::kGuns] = {
    &weaponAI::pistolNormal, &weaponAI::longPistolNormal, &weaponAI::shotgunNormal,
    &weaponAI::subMGunNormal, &weaponAI::longSubMGunNormal, &weaponAI::riffleNormal,
    &weaponAI::hybridGunNormal, &weaponAI::sniperRiffleNormal, &weaponAI::missileNormal};
// The two-bladed weapons keep a trail per blade.
struct BladePair {
    int weapon;
    TrailSlot left, right;
};
// The numbers are indices into the melee tables. They are exactly the ones left out of the
// single-trail list in findEquipment, so each melee weapon is covered by one list or the other.
constexpr BladePair kBladePairs[] = {{2, &weaponAI::doubleAxeLeft, &weaponAI::doubleAxeRight},
                                     {5, &weaponAI::hammerLeft, &weaponAI::hammerRight},
                                     {8, &weaponAI::hugeAxeLeft, &weaponAI::hugeAxeRight}};
constexpr const char* kHands[2] = {
    "Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/Bip01 L Forearm/Bip01 L Hand/left raycast",
    "Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm/Bip01 R Hand/right raycast"};

// The kill race's prize guns, by their ownership keys.
constexpr std::pair<const char*, int> kPrizeGuns[] = {
    {"hybridGunPurchased", 6}, {"sniperRifflePurchased", 7}, {"missilePurchased", 8}};

engine::KeyValueStore& store() { return engine::App::current().store(); }

// onFrame calls this every frame, so setActive runs only on a real change. An empty Ref is
// skipped, which lets models that were not found pass through showEquipped.
void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->setActive(shown);
}

// The counters are offered every frame; comparing first means the text is replaced only when its
// value has changed.
void setText(const engine::Ref<engine::Text>& t, const std::string& value) {
    if (t && t->text() != value) t->setText(value);
}

engine::Object* parentOf(const engine::Ref<engine::Text>& t) { return t ? t->object().parent() : nullptr; }

// An index read from the store: out of its table it is the first item.
int storedIndex(const char* key, int count) {
    // With a count of 9, 8 is the last value kept; 9 and -1 both give 0.
    const int i = store().getInt(key, 0);
    return i >= 0 && i < count ? i : 0;
}
}  // namespace

// The ray is shorter than the weapon's stated range: a range of 3.6 gives 2. An index outside the
// table gives 0, so there is no reach at all.
float weaponAI::meleeRayLength(int batIndex) {
    if (batIndex < 0 || batIndex >= kMeleeWeapons) return 0.f;
    return weaponHandler::_ColdeWeaponProp[static_cast<std::size_t>(batIndex)].range / 1.8f;
}

// ---------------------------------------------------------------- creation and start

void weaponAI::onCreate() {
    method("turnPlayerOn", &weaponAI::turnPlayerOn);
    method("LeftbatAttackEnd", &weaponAI::LeftbatAttackEnd);
    method("RightbatAttackEnd", &weaponAI::RightbatAttackEnd);
    method("LeftAxeAttackEnd", &weaponAI::LeftAxeAttackEnd);
    method("RightAxeAttackEnd", &weaponAI::RightAxeAttackEnd);
    method("LeftStickAttackEnd", &weaponAI::LeftStickAttackEnd);
    method("RightStickAttackEnd", &weaponAI::RightStickAttackEnd);
    method("DoActivateTrail", &weaponAI::DoActivateTrail);
    method("DoDeactivateTrail", &weaponAI::DoDeactivateTrail);
    method("timeSet", &weaponAI::timeSet);
    registerGunCalls();

    Instance = this;
    boostBundleOpened = ammoBundleOpened = shieldBundleOpened = missileBundleOpened = false;
    startedValue = static_cast<float>(store().getInt("boosts", 0));
    // A ride that begins without boosts begins with an empty gauge; with one or more, the fill is
    // left as it is.
    if (startedValue == 0.f && boostFG) boostFG->setFillAmount(0.f);
    updatedValue = 0.f;
    levelID = ridekeys::realLevel();
    const bool carsLevel = levelID == 13 || levelID == 14;
    if (engine::Object* frame = parentOf(carHitText)) frame->setActive(carsLevel);
    layerMask = 256;
    // Only these two levels set the number, to 10 and 15, and they are also the ones whose frame
    // is shown above. Elsewhere the static keeps the value it had.
    if (levelID == 13) noOfCarsHit = 10;
    else if (levelID == 14) noOfCarsHit = 15;
    infinitBullet = store().getString("infinityBulletPurchased", "") == "true";
    doubleDamageReward = false;
    batSelected = storedIndex("batSelect", kMeleeWeapons);
    pistolSelected = storedIndex("pistolSelect", kGuns);
    // A prize gun replaces the stored choice for as long as its finish time lies ahead. With a
    // "missilePurchased" prize and an hour left, pistolSelected becomes 8; once the time has
    // passed, or if it cannot be parsed, the choice read above stands. The store is not written,
    // so the player's own choice comes back by itself.
    if (const std::string prize = store().getString("TimeRacePrize", ""); !prize.empty()) {
        const auto finish = platform::parseDateTime(store().getString("TimeRacePrizeFinishTime", ""));
        if (finish && platform::secondsBetween(platform::now(), *finish) > 0.0)
            for (const auto& [key, gun] : kPrizeGuns)
                if (prize == key) pistolSelected = gun;
    }
}

void weaponAI::onDestroy() { engine::clearIfSelf(Instance, this); }

void weaponAI::onStart() {
    // describeCombat takes no controller: it reads the one in Instance, which onCreate has set by
    // now.
    engine::App::current().addDescriber(*this, describeCombat);
    missLastShoot = showOutOfRangeOnce = false;
    shotsAtTarget = hitsOnTarget = 0;
    // Equips what onCreate selected, prize gun included, so the selection has to be final before
    // this call.
    UpdateBike(batSelected, pistolSelected, infinitBullet, doubleDamageReward);
    if (levelID == 7 || levelID == 8) target_obj = engine::findWithTag("jeep");
    isAttacking = false;
    batLeftOnce = batRightOnce = axeLeftOnce = axeRightOnce = stickLeftOnce = stickRightOnce = true;
    pistolAttackOnce = shotgunAttackOnce = riffleAttackOnce = missileOnce = true;
    missileAttack = false;
}

// ---------------------------------------------------------------- equipping

void weaponAI::UpdateBike(int batId, int pistolId, bool infinitBulletVal, bool doubleDamageRewardVal) {
    batSelected = batId;
    pistolSelected = pistolId;
    infinitBullet = infinitBulletVal;
    doubleDamageReward = doubleDamageRewardVal;
    if (axeLeft) axeLeft->setSprite(batLeftSprite);
    if (axeRight) axeRight->setSprite(batRightSprite);
    if (engine::Object* frame = parentOf(bullets); frame && pistolId < kGuns) frame->setActive(true);
    // Only the launcher gets the missile picture on the fire button.
    if (bulletBtnBG) bulletBtnBG->setSprite(pistolId == kMissileLauncher ? missileBtn : bulletBtn);
    callOnce = true;
    weaponisedPlayer = parentBike ? parentBike->player : nullptr;
    normalPlayer = weaponisedPlayer ? weaponisedPlayer->findChild("biker-v3") : nullptr;
    // The order matters: the lookup searches under weaponisedPlayer, set just above, and
    // showEquipped works on the Refs that the lookup fills.
    findEquipment();
    showEquipped();
    axeRightAnim = crowbarRightAnim = "atk_cold_R_axe";
    axeLeftAnim = crowbarLeftAnim = "atk_cold_L_axe";
    stickRightAnim = "atk_cold_R_stick";
    stickLeftAnim = "atk_cold_L_stick";
    gunClips = {"atk_qiang_LL_90", "atk_qiang_LL_45", "atk_qiang_LF_00", "atk_qiang_LR_45", "atk_qiang_LR_90"};
    riffleClips = {"atk_riffle_LL_90", "atk_riffle_LL_45", "atk_riffle_LF_00", "atk_riffle_LR_45", "atk_riffle_LR_90"};
}

// Every model, trail and hand by its path under the rider model; one that is missing is logged and
// left out.
void weaponAI::findEquipment() {
    const engine::Object* rider = weaponisedPlayer.get();
    // Without a rider model each lookup logs its warning and returns null, so the slots end up
    // empty rather than keeping models of an earlier rider.
    const auto at = [rider](const std::string& path, const char* what) -> engine::Object* {
        engine::Object* o = rider ? rider->findChild(path) : nullptr;
        if (!o) engine::Log::warning(std::string("no ") + what + " at \"" + path + "\" on the rider model");
        return o;
    };
    const auto trailAt = [&](const std::string& path) -> engine::Trail* {
        engine::Object* o = at(path, "weapon trail");
        return o ? o->getComponent<engine::Trail>() : nullptr;
    };
    const std::string melee = std::string(kSpine) + kMeleeHolder;
    for (int i = 0; i < kMeleeWeapons; ++i) {
        this->*kMeleeSlots[i] = at(melee + kMeleeModels[i], "melee weapon");
        // Cleared for all weapons, then filled below for those with one trail. The two-bladed ones
        // must stay empty here, because trailOf tries this array before the pairs.
        coldWeaponTrail[static_cast<std::size_t>(i)].reset();
    }
    for (const int i : {0, 1, 3, 4, 6, 7})
        coldWeaponTrail[static_cast<std::size_t>(i)] = trailAt(melee + kMeleeModels[i] + "/Trail");
    for (const BladePair& pair : kBladePairs) {
        this->*pair.left = trailAt(melee + kMeleeModels[pair.weapon] + "/Trail_Left");
        this->*pair.right = trailAt(melee + kMeleeModels[pair.weapon] + "/Trail_Right");
    }
    const std::string guns = std::string(kSpine) + kGunHolder;
    for (int i = 0; i < kGuns; ++i) this->*kGunSlots[i] = at(guns + kGunModels[i], "gun");
    rocketNormal = at(guns + "rocketLancher/Rocket", "rocket");
    leftRaycast = at(std::string(kSpine) + kHands[0], "hand");
    rightRaycast = at(std::string(kSpine) + kHands[1], "hand");
}

void weaponAI::showEquipped() {
    hideTrails();
    for (int i = 0; i < kMeleeWeapons; ++i) setShown(this->*kMeleeSlots[i], i == batSelected);
    // Cleared first, so a gun that is missing or has no particle system does not leave the effects
    // of the previous gun in place.
    weaponEffects.reset();
    for (int i = 0; i < kGuns; ++i) {
        const engine::Ref<engine::Object>& gun = this->*kGunSlots[i];
        setShown(gun, i == pistolSelected);
        if (gun && i == pistolSelected) weaponEffects = gun->getComponentInChildren<engine::ParticleSystem>(true);
    }
    // The rocket is an object of its own under the launcher, so it is switched separately from the
    // gun models.
    setShown(rocketNormal, pistolSelected == kMissileLauncher);
}

engine::Trail* weaponAI::trailOf(bool leftSide) const {
    if (batSelected < 0 || batSelected >= kMeleeWeapons) return nullptr;
    // A single trail serves both sides, so leftSide matters only for the pairs below.
    if (engine::Trail* single = coldWeaponTrail[static_cast<std::size_t>(batSelected)].get()) return single;
    for (const BladePair& pair : kBladePairs)
        if (pair.weapon == batSelected) return (leftSide ? this->*pair.left : this->*pair.right).get();
    return nullptr;
}

// Both blades' trails too: an interrupted swing never fades its own out.
void weaponAI::hideTrails() {
    // Asks for both sides: a two-bladed weapon gives a different trail each time, any other gives
    // the same one twice, and hiding it again changes nothing.
    for (const bool side : {true, false})
        if (engine::Trail* trail = trailOf(side)) trail->hide();
    shownTrail_.reset();
}

// ---------------------------------------------------------------- every frame

bool weaponAI::riderBusy() const {
    // Death is a static flag and counts even with no bike attached; crash and stagger need the
    // bike's own script and read as false without it.
    const heavyBikeTurnControls* rider = parentBike ? parentBike->heavyBikeScript.get() : nullptr;
    return heavyBikeTurnControls::isdead || (rider && (rider->crash || rider->unstability));
}

void weaponAI::refreshHud() {
    // The number comes from the store, where WeaponLauncher takes off each bullet under the same
    // two keys, so a shot shows up here without any call between the two.
    if (infinitBullet) setText(bullets, "Inf");
    else setText(bullets, std::to_string(store().getInt(pistolSelected == kMissileLauncher ? "missile" : "ammos", 0)));
    setText(carHitText, std::to_string(noOfCarsHit));
}

void weaponAI::onFrame() {
    const heavyBikeTurnControls* rider = parentBike ? parentBike->heavyBikeScript.get() : nullptr;
    isdead = heavyBikeTurnControls::isdead;
    crash = rider && rider->crash;
    unstable = rider && rider->unstability;
    levelClear = heavyBikeTurnControls::levelClear;
    refreshHud();
    // Runs on every frame of a stagger or crash, not just the first, so an attack begun in the
    // middle of one is cancelled by the next frame.
    if (unstable || crash) {
        resetAll();
        isAttacking = false;
        callOnce = true;
    }
    // The boost display and the canvas need all five conditions at once: they stay hidden before
    // the start and during the opening camera, and go away on a crash, a death or a cleared level.
    const bool live = heavyBikeTurns::startRace && !isdead && !crash && tiltControl::startTiltAfterCam && !levelClear;
    setShown(boostBG, live);
    setShown(canvas, live);
    // Unlike the branch for a stagger or crash, this one leaves callOnce alone; revive sets it.
    if (isdead) {
        resetAll();
        isAttacking = false;
        setShown(boostBG, false);
    }
}

void weaponAI::timeSet() {
    // Time scale and physics step are restored together: at normal speed, 0.02 s means 50 steps a
    // second.
    engine::Time::setTimeScale(1.f);
    engine::Time::setFixedDeltaTime(0.02f);
}

// Does the same three steps as the stagger branch of onFrame, so a revived rider starts with no
// attack under way.
void weaponAI::revive() {
    resetAll();
    isAttacking = false;
    callOnce = true;
}
