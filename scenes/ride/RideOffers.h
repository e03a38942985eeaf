#pragma once

namespace engine {
class Object;
}
class endlessmodeGraphics;

namespace scenes {

// What the level canvas offers beyond its own windows: the kill race's standings and result
// ("TimeRaceInGameController" on the canvas) and its prize badge, the weapon trial on
// `tryWeaponPanel`, the tried-weapon purchase on `buyWeaponPanel`, the free buttons of the bundle
// panels ("BundleMenuScript") and the coin shop.
void addRideOffers(engine::Object& root, endlessmodeGraphics& level);
// The coin and video buttons of the ride's bundle panels (the combat controller's and the
// slow-motion one), once those are built; the video buttons join "BundleMenuScript".
void addBundleGoods(engine::Object& root);

}  // namespace scenes
