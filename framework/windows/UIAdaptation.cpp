/*
 * Fits the canvas to the screen once at start and answers size queries for it from anywhere.
 * Enabling stores this component in the shared static reference and disabling gives it up, so the
 * queries read the component enabled last. With none registered, or the needed part absent, sizes
 * come back as 0 and the scale as 1.
 */
#include "framework/windows/UIAdaptation.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/startup/GameConfig.h"

namespace {
const engine::StaticReset resetUIAdaptation{[] { UIAdaptation::defaultManager.reset(); }};
}

void UIAdaptation::onEnable() { defaultManager = this; }

void UIAdaptation::onDisable() { engine::clearIfSelf(defaultManager, this); }

void UIAdaptation::onStart() {
    auto* scaler = getComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const float aspect = engine::Screen::width() / engine::Screen::height();
    // A 2400 by 1080 screen has an aspect of about 2.22, above 16:9, so the match is 1.
    scaler->setMatchWidthOrHeight(aspect > GameConfig::standard_aspect ? 1.f : 0.f);
}

float UIAdaptation::Width() {
    const auto* rect = defaultManager ? defaultManager->getComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->width() : 0.f;
}

float UIAdaptation::Height() {
    const auto* rect = defaultManager ? defaultManager->getComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->height() : 0.f;
}

float UIAdaptation::ScaleFactor() {
    const auto* canvas = defaultManager ? defaultManager->getComponent<engine::Canvas>() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.f;
}
