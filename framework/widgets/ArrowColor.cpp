/*
 * Alternates an image between two colours on a repeating timer that runs while the component is
 * enabled. The parity of a counter picks the colour, and enabling resets the counter, so each run
 * starts at the same phase.
 */
#include "framework/widgets/ArrowColor.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace {
const engine::Color kBright{1.f, 1.f, 1.f, 1.f};
const engine::Color kDim{2.f, 2.f, 2.f, 0.4117647f};
}  // namespace

void ArrowColor::onCreate() {
    method("ChangeImageIsOpaque", &ArrowColor::ChangeImageIsOpaque);
    _changeColorImg = getComponent<engine::Image>();
}

void ArrowColor::onEnable() {
    _changeTimes = 0;
    invokeRepeating("ChangeImageIsOpaque", 0.5f, 0.5f);
}

void ArrowColor::onDisable() { cancelInvoke("ChangeImageIsOpaque"); }

void ArrowColor::ChangeImageIsOpaque() {
    const bool even = _changeTimes % 2 == 0;
    // With isToUnOpaque set, counts 0, 1, 2 give dim, bright, dim; without it they give bright,
    // dim, bright.
    const bool dim = isToUnOpaque ? even : !even;
    if (_changeColorImg) _changeColorImg->setColor(dim ? kDim : kBright);
    ++_changeTimes;
}
