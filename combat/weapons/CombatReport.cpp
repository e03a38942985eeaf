/*
 * Prints the state of the fight as text and changes none of it. describeCombat starts from the
 * shared weaponAI instance, writes the equipped weapons, the attack and the stock, then hands each
 * rival to rivalLine, which measures it against the controller's own position. The small helpers
 * turn indices and flags into words.
 */
#include "combat/weapons/CombatReport.h"

#include <algorithm>
#include <string>

#include "combat/rivals/knockOutControl.h"
#include "combat/rivals/newLevelCrashed.h"
#include "combat/rivals/newLevelHarley.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/Describe.h"
#include "engine/ui/Image.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
using engine::describeNumber;

constexpr const char* kMelee[weaponAI::kMeleeWeapons] = {"baseball bat", "crowbar", "double axe", "stick", "pipe",
                                                         "hammer",       "shovel",  "sword",      "huge axe"};
constexpr const char* kGuns[weaponAI::kGuns] = {"pistol", "long pistol", "shotgun", "sub-machine gun",
                                                "long sub-machine gun", "rifle", "hybrid gun", "sniper rifle",
                                                "missile launcher"};

// The range check makes a selection outside the table print as "none" instead of reading past the
// end of the array.
const char* named(const char* const* names, int count, int index) {
    return index >= 0 && index < count ? names[index] : "none";
}

std::string attack(const weaponAI& combat) {
    if (combat.BatLeftAttack || combat.stickLeftAttack || combat.axeLeftAttack) return "swinging left";
    if (combat.BatRightAttack || combat.stickRightAttack || combat.axeRightAttack) return "swinging right";
    // The side flags are tested first, so this word shows only for an attack that has set none of
    // them.
    if (combat.isAttacking) return "attacking";
    return "ready";
}

std::string ammunition(const weaponAI& combat) {
    if (combat.infinitBullet) return "endless ammunition";
    // The launcher has a store entry of its own; the other guns share "ammos".
    const bool missiles = combat.pistolSelected == weaponAI::kMissileLauncher;
    const int count = engine::App::current().store().getInt(missiles ? "missile" : "ammos", 0);
    return std::to_string(count) + (missiles ? " missiles" : " bullets");
}

void rivalLine(std::ostream& out, const char* side, const engine::Ref<engine::Object>& rival, const weaponAI& combat) {
    if (!rival) return;
    const auto* driver = rival->getComponent<newLevelHarley>();
    const auto* knockOut = rival->getComponent<newLevelCrashed>();
    const engine::Object* model = rival->findChild("opponentFatguy");
    const auto* kick = model ? model->getComponent<knockOutControl>() : nullptr;
    std::string state = "following";
    // The first match wins: a rival both knocked out and crashed reads as knocked out, and
    // "waiting" appears only when none of the states above it holds.
    if (knockOut && knockOut->IsCrashed()) state = "knocked out";
    else if (driver && driver->itselfCrashed) state = "crashed";
    else if (kick && kick->unstability) state = "staggering";
    else if (kick && kick->isAttacking) state = "kicking";
    else if (driver && !driver->FollowPlayer) state = "waiting";
    const glm::vec3 at = rival->transform().position();
    const float ahead = at.z - combat.transform().position().z;
    // The sign becomes a word: -12 gives 12 behind and 3 gives 3 ahead. The small margin treats
    // -0.003 as level and raises it to 0, so no minus sign is printed.
    const std::string along = ahead < -0.005f ? describeNumber(-ahead) + " m behind" : describeNumber(std::max(ahead, 0.f)) + " m ahead";
    // A rival without a newLevelCrashed component is listed with 0 points.
    out << "  " << side << " rival x " << describeNumber(at.x) << ", " << along << ", "
        << (knockOut ? knockOut->count : 0) << " points, " << state << "\n";
}
}  // namespace

void describeCombat(std::ostream& out) {
    const weaponAI* combat = weaponAI::Instance.get();
    // Without a controller the whole block is left out, heading included.
    if (!combat) return;
    out << "combat:\n";
    out << "  " << named(kMelee, weaponAI::kMeleeWeapons, combat->batSelected) << " and "
        << named(kGuns, weaponAI::kGuns, combat->pistolSelected) << " (" << ammunition(*combat) << "), "
        << attack(*combat) << ", knock-outs " << endlessmodeGraphics::crashedOpponent << "\n";
    engine::KeyValueStore& store = engine::App::current().store();
    out << "  boosts " << store.getInt("boosts", 0) << ", shields " << store.getInt("shields", 0) << ", boost gauge "
        << describeNumber(combat->boostFG ? combat->boostFG->fillAmount() : 0.f);
    // The pairs hold addresses of the Refs, hence the double dereference below. A panel inside a
    // hidden parent does not count as open.
    for (const auto& [panel, name] : {std::pair{&combat->boostPanel, "boostPanel"}, std::pair{&combat->ammoPanel, "ammoPanel"},
                                      std::pair{&combat->shieldPanel, "shieldPanel"},
                                      std::pair{&combat->missilePanel, "missilePanel"}})
        if (*panel && (*panel)->activeInHierarchy()) out << ", " << name << " open";
    out << ", shots " << combat->shotsAtTarget << " hits " << combat->hitsOnTarget << "\n";
    rivalLine(out, "left", combat->leftBike, *combat);
    rivalLine(out, "right", combat->rightBike, *combat);
}
