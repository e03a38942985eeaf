/*
 * Measures the real time between frames itself and swaps the sprite once more than kBlinkSeconds
 * has added up.
 */
#include "frontend/widgets/changeQuitIcon.h"

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
const engine::StaticReset resetChangeQuitIcon{[] {
    changeQuitIcon::deltaTime = 0.f;
    changeQuitIcon::_lastframetime = 0.f;
}};
}  // namespace

void changeQuitIcon::onFrame() {
    const float now = engine::Time::realtimeSinceStartup();
    // While _lastframetime is 0, the difference is the whole time since startup.
    deltaTime = now - _lastframetime;
    _lastframetime = now;
    imageTimer += deltaTime;
    if (imageTimer <= kBlinkSeconds) return;
    if (PPHicon) PPHicon->setSprite(resetImage ? icon1 : icon2);
    resetImage = !resetImage;
    imageTimer = 0.f;
}
