#pragma once

namespace engine {
class Object;
}

class weaponAI;

namespace scenes {

// The combat HUD "combatCanvas" on the ride HUD: the melee buttons to either side, punch and kick,
// the fire and boost buttons with the boost gauge, the ammunition counter in its frame and the cars still to wreck in theirs. Its buttons drive
// `combat`, which it is set on.
engine::Object& addCombatHud(engine::Object& hud, weaponAI& combat);

// The bundle panels an empty counter opens, each with its close button, and the coin balance
// shown over them; on the interface root, above everything else.
void addBundlePanels(engine::Object& root, weaponAI& combat);

}  // namespace scenes
