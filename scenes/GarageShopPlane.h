#pragma once

namespace scenes {

// The garage window "UIInterface/ShopPlane": the bike catalogue, the store tabs, the item panel
// and the rewarded-video counter, with every item list, stat bar and side button.
void registerGarageWindow();

}  // namespace scenes
