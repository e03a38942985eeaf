#pragma once

namespace scenes {

// The profile window "UIInterface/SelfProfile" (main page with the avatar, name field, coins and
// counters; the avatar picker; the bike list) and its cell and row templates
// "UIInterface/HeadIconItem" and "UIInterface/WeaponItem_Profile".
void registerSelfProfileWindow();

}  // namespace scenes
