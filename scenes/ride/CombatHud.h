#pragma once

namespace engine {
class Object;
}

class weaponAI;

namespace scenes {

// The combat HUD "combatCanvas" on the ride HUD: the melee buttons to either side, punch and kick,
// the ammunition counter in its frame and the cars still to wreck in theirs. Its buttons drive
// `combat`, which it is set on.
engine::Object& addCombatHud(engine::Object& hud, weaponAI& combat);

}  // namespace scenes
